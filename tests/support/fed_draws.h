#pragma once

// Test doubles for the random source: draws handed in by the test in place of the generator's.

#include "random_graph.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// The draws come from `source` for as long as this lives, then from the generator again.
class InjectedDraws {
public:
    explicit InjectedDraws(std::function<int()> source) { SetRandomDraws(std::move(source)); }
    ~InjectedDraws() { SetRandomDraws(nullptr); }
    InjectedDraws(const InjectedDraws&) = delete;
    InjectedDraws& operator=(const InjectedDraws&) = delete;
};

// Hands out the given draws in order and counts every draw taken; a draw beyond the list throws
// std::out_of_range.
class FedDraws {
public:
    explicit FedDraws(std::vector<int> draws)
        : draws_(std::move(draws)), injected_([this] { return draws_.at(taken_++); }) {}

    std::size_t Taken() const { return taken_; }

private:
    std::vector<int> draws_;
    std::size_t taken_ = 0;
    InjectedDraws injected_;
};

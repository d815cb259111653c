#pragma once

// Test doubles for the random source: draws handed in by the test in place of the generator's.

#include "test_environment.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

// The draws come from `source` for as long as this lives, then from the generator again.
class InjectedDraws {
public:
    explicit InjectedDraws(std::function<int()> source) {
        ChangeEnvironment([&source](Environment& e) { e.random_draws = std::move(source); });
    }
    ~InjectedDraws() {
        ChangeEnvironment([](Environment& e) { e.random_draws = nullptr; });
    }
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

// Draws that come slowly, as on a slow machine: a pause of a millisecond after every 100 draws. The
// values go evenly over the range, so a graph made of them has about its share of edges.
class SlowDraws {
public:
    SlowDraws()
        : injected_([this] {
              if (++taken_ % 100 == 0)
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              return static_cast<int>(taken_ * 7919 % 32768);
          }) {}

private:
    std::size_t taken_ = 0;
    InjectedDraws injected_;
};

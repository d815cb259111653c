#pragma once

#include "Unit1.h"
#include "Unit1Adoption.h"
#include "Unit1File.h"
#include "Unit1Picture.h"
#include "Unit1Presenter.h"
#include "Unit1Search.h"
#include "Unit1View.h"
#include "Unit2.h"
#include "application.h"
#include "progress_form.h"
#include "scripted_modal_host.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

// The two windows as the program creates them, with the main window shown (offscreen), and the
// modal boxes answered by the test host. The memory checks see 16 GB available, whatever the
// machine has, and no title bar needs more room than its window has.
class AppFixture : public testing::Test {
protected:
    static constexpr std::uint64_t AvailableMemory = 16'000'000'000;

    void SetUp() override;
    void TearDown() override;

    // The screen's work area the windows see: a screen on which the laid-out windows fit, unless a
    // test says otherwise.
    virtual TRect ScreenWorkArea() const { return {0, 0, 1280, 1024}; }
    // What else of the environment a test sets before the windows are made.
    virtual void SetUpEnvironment(Environment&) const {}

    ScriptedModalHost& Modal() { return ScriptedModalHost::Current(); }
};

// A matrix of n vertices with the given edges (0-based pairs).
std::unique_ptr<CONNECTIVITY_MATRIX> MakeMatrix(int n,
                                                std::initializer_list<std::pair<int, int>> edges);

#pragma once

// The main window and the matrix window as the program makes them, shown offscreen, around one
// run of a benchmark program's benchmarks.

#include "Unit1.h"
#include "Unit1Adoption.h"
#include "Unit1Presenter.h"
#include "Unit1Search.h"
#include "Unit1View.h"
#include "Unit2.h"

#include "application.h"
#include "progress_form.h"

#include "random_graph.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>

// A matrix of n vertices in which each pair is joined with probability `share`, reproducibly.
inline std::unique_ptr<CONNECTIVITY_MATRIX> RandomMatrix(int n, double share, unsigned seed) {
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
    std::mt19937 random(seed);
    std::bernoulli_distribution joined(share);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (joined(random))
                matrix->cell(i, j) = 1;
    return matrix;
}

inline int RunBenchmarksWithWindows(int argc, char** argv, ModalHost* host) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication application(argc, argv);
    application.SetModalHost(host);
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
    Application->ProcessMessages();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
    application.SetModalHost(nullptr);
    return 0;
}

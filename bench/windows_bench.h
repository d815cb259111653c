#pragma once

// The main window and the matrix window as the program makes them, shown offscreen, around one
// run of a benchmark program's benchmarks.

#include "Unit1.h"
#include "Unit2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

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

// SPDX-License-Identifier: MIT
// One switch toggle and one Clear on the real board window, each beside the bare
// load of the lamp file(s) it reads, and the ratios between them. Runs on Qt's
// offscreen platform unless another is set.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "board/Module1.h"
#include "face/qt/BoardWindow.h"
#include "face/qt/Fonts.h"
#include "face/qt/LampPictures.h"
#include "program/LampSource.h"

namespace {

// The plain way to show a lamp file: load all of it into an image.
QPixmap BareLoad(const QString& path) {
    QImage image;
    image.load(path, "BMP");
    return QPixmap::fromImage(std::move(image));
}

LampSource& Lamps() {
    static LampSource pictures(LampPictures::ApplicationFolder(), {});
    return pictures;
}

// What the frame does with a board window's commands: the switches and Clear go to the module.
FormBuilder::Activate BoardCommands(Module1& module) {
    return [&module](const Command& command) {
        if (command.kind == Command::Kind::ToggleSwitch) {
            module.ToggleSwitch(command.switchNumber);
        } else if (command.kind == Command::Kind::ClearBoard) {
            module.ClearBoard();
        }
    };
}

void BareLampLoad(benchmark::State& state) {
    // A toggle reads red.bmp and black.bmp in turn.
    const QString paths[] = {QString::fromStdString(Lamps().PathOf(true)),
                             QString::fromStdString(Lamps().PathOf(false))};
    int i = 0;
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(BareLoad(paths[i ^= 1]));
    }
}

void ToggleOneSwitch(benchmark::State& state) {
    Module1 module;
    BoardWindow board(module, Lamps(), BoardCommands(module));
    board.show();
    auto* button = board.findChild<QPushButton*>(QStringLiteral("Command5"));
    while (state.KeepRunning()) {
        button->click();
    }
}

void ThirtyTwoBareDarkLoads(benchmark::State& state) {
    const QString path = QString::fromStdString(Lamps().PathOf(false));
    while (state.KeepRunning()) {
        for (int n = 0; n < SwitchCount; ++n) {
            benchmark::DoNotOptimize(BareLoad(path));
        }
    }
}

void ClearTheBoard(benchmark::State& state) {
    Module1 module;
    BoardWindow board(module, Lamps(), BoardCommands(module));
    board.show();
    auto* clear = board.findChild<QPushButton*>(QStringLiteral("Command33"));
    while (state.KeepRunning()) {
        clear->click();
    }
}

BENCHMARK(BareLampLoad);
BENCHMARK(ToggleOneSwitch);
BENCHMARK(ThirtyTwoBareDarkLoads);
BENCHMARK(ClearTheBoard);

// Keeps each benchmark's time per iteration for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto ratio = [&reporter](const char* a, const char* b) {
        const auto x = reporter.times.find(a);
        const auto y = reporter.times.find(b);
        if (x != reporter.times.end() && y != reporter.times.end() && y->second > 0) {
            std::printf("%-40s %.2f\n", (std::string(a) + " / " + b).c_str(), x->second / y->second);
        }
    };
    std::printf("\nRatios (goal: toggle <= 1.5, Clear <= 1.3)\n");
    ratio("ToggleOneSwitch", "BareLampLoad");
    ratio("ClearTheBoard", "ThirtyTwoBareDarkLoads");
    return 0;
}

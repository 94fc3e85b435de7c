// ViewerOpenBench.cpp - the desktop GUI on a COUNTLOG of 100,000 statement lines: opening it
// with its source in the document, building the viewer window and painting it, and scrolling
// the viewer page by page. Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdlib>
#include <memory>

#include "bench/SyntheticFiles.h"
#include "bench/micro/BenchFiles.h"
#include "core/countlog/CountLogFile.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/platform/Language.h"
#include "gui/CreateViewer.h"
#include "gui/QvrnxDoc.h"
#include "gui/ViewerTemplateList.h"
#include "viewer/CNewTreeListCtrl.h"
#include "viewer/CTreeListView.h"
#include "viewer/CViewerTreeDoc.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx::bench {
namespace {

constexpr int32_t kStatementLines = 100000;

struct GuiBenchFiles {
    std::u16string countLog;
    std::u16string source;
    GuiSettings settings;
    int64_t sourceLines = 0;
};

// The COUNTLOG (one test case, NUMBER mode) with its UTF-8 source recorded in it.
const GuiBenchFiles& Files() {
    // A function-local static is initialised once, on the first call. Both benchmarks call Files()
    // before their timing loops, so writing the files is never timed.
    static const GuiBenchFiles files = [] {
        GuiBenchFiles made;
        const std::u16string folder = PrepareBenchFolder(u"gui");
        const SyntheticProgram program = SingleUnitProgram(kStatementLines);
        made.source = folder + u"/BENCH.cob";
        WriteCobolSource(program, made.source, TextEncoding::Utf8);
        auto countLog = CountLogOf(program, 1);
        // The COUNTLOG records the source path, so opening it finds the source.
        countLog->SetSourceFileName(made.source);
        made.countLog = folder + u"/BENCH.clg";
        StoreCountLog(made.countLog, *countLog);
        made.settings.cobolCode = 1;
        made.settings.outputCode = 1;
        made.settings.currentFolder = folder;
        made.settings.workFolder = folder;
        // Reported as the source_lines counter.
        made.sourceLines = static_cast<int64_t>(program.sourceLines.size());
        return made;
    }();
    return files;
}

CQVRNXCreateViewer::Request ViewerRequest(const CQvrnxDoc& document) {
    CQVRNXCreateViewer::Request request;
    // The request points into `document`, so the document must outlive the worker that uses it.
    request.program = &document.GetProgram();
    request.sourcePath = ToQString(document.GetProgram().GetSourceFileName());
    request.testCase = QStringLiteral("*");
    request.workFolder = ToQString(document.Settings().workFolder);
    request.cobolCode = document.Settings().cobolCode;
    request.outputCode = document.Settings().outputCode;
    return request;
}

// Opens the COUNTLOG as `QVRNX64 <file>` does, builds the viewer on it and paints it.
void BM_OpenCountLogAndPaintViewer(benchmark::State& state) {
    const GuiBenchFiles& files = Files();
    int rows = 0;
    for (auto _ : state) {
        // A fresh document and template list in each iteration means opening, building and
        // painting are all measured every time.
        ViewerTemplateList templates;
        CQvrnxDoc document;
        document.SetSettings(files.settings);
        document.SetTemplateList(&templates);
        document.SetCommandLineFile(ToQString(files.countLog));
        if (!document.OnOpenDocument(ToQString(files.countLog)) || !document.GetSourcePrepared()) {
            // The break stops the rest of the body from running on a document that failed to open.
            state.SkipWithError("the COUNTLOG could not be opened with its source");
            break;
        }
        CQVRNXCreateViewer worker(ViewerRequest(document), &templates);
        worker.exec();
        if (worker.Result() != 0 || worker.ViewerDocument() == nullptr) {
            state.SkipWithError("the viewer could not be built");
            break;
        }
        CTreeListView* view = worker.ViewerDocument()->GetRowsView();
        // Showing the window and processing events lets pending layout run. grab then renders the
        // viewport, and DoNotOptimize keeps that work from being dropped.
        view->window()->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(view->GetTreeListCtl()->viewport()->grab());
        // Holds the last iteration's value, reported as viewer_rows.
        rows = view->GetTreeListCtl()->GetItemCount();
        // Closing the viewer is excluded from the timing.
        state.PauseTiming();
        templates.CloseAll();
        state.ResumeTiming();
    }
    state.counters["source_lines"] = static_cast<double>(files.sourceLines);
    state.counters["viewer_rows"] = rows;
}
// UseRealTime reports wall-clock time for each iteration.
BENCHMARK(BM_OpenCountLogAndPaintViewer)->Unit(benchmark::kMillisecond)->UseRealTime();

// One page down and its painting, in a viewer of 100,000 statement lines.
void BM_ScrollViewerPage(benchmark::State& state) {
    const GuiBenchFiles& files = Files();
    // Everything before the loop is setup. Only the page step and its painting are timed.
    ViewerTemplateList templates;
    CQvrnxDoc document;
    document.SetSettings(files.settings);
    document.SetTemplateList(&templates);
    document.SetCommandLineFile(ToQString(files.countLog));
    document.OnOpenDocument(ToQString(files.countLog));
    CQVRNXCreateViewer worker(ViewerRequest(document), &templates);
    worker.exec();
    if (worker.Result() != 0 || worker.ViewerDocument() == nullptr) {
        state.SkipWithError("the viewer could not be built");
        return;
    }
    CNewTreeListCtrl* tree = worker.ViewerDocument()->GetRowsView()->GetTreeListCtl();
    tree->window()->show();
    QApplication::processEvents();
    QScrollBar* bar = tree->verticalScrollBar();
    for (auto _ : state) {
        // Jumping back to the top at the bottom means every iteration really scrolls a page
        // instead of stopping at the end.
        if (bar->value() >= bar->maximum())
            bar->setValue(0);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        benchmark::DoNotOptimize(tree->viewport()->grab());
    }
    // Taken from the final grab.
    state.counters["rows_painted"] = tree->LastPaintedRowCount();
}
BENCHMARK(BM_ScrollViewerPage)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace qvrnx::bench

int main(int argc, char** argv) {
    // An overwrite flag of 0 keeps any QT_QPA_PLATFORM already set. It has to be set before
    // QApplication is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    qvrnx::ResourceChain::Load(qvrnx::platform::kLanguageEnglishUs);
    qvrnx::InstallCatalogue(
        std::make_unique<qvrnx::MessageCatalogue>(qvrnx::ResourceChain::Catalogue()));
    // QApplication has already removed the Qt options it recognises from argc and argv, so
    // Initialize parses the rest.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

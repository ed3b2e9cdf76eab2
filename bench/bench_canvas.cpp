// Canvas costs: a full 40 x 14 screen of text, a screen of shapes, a flood fill of the whole canvas,
// a step redrawn and a figure in a thick pen. Fonts need a GUI application, so this file brings its
// own main().
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/canvas.h"

namespace {

using namespace sora::platform;

// 40 cells of mixed text per row: kanji, kana, half-width katakana, digits and signs.
constexpr const char* kRowText[] = {
    "だい 1もん  3 + 4 =  ｸﾗｲ  漢字のよみかた",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-*/",
    "一二三四五六七八九十百千万円年月日時分秒",
};

void BM_FullTextScreen(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    canvas.cls();
    for (int row = 0; row < 14; ++row) {
      canvas.locate(0, row);
      canvas.color(row % 16);
      canvas.print(kRowText[row % 3]);
    }
    benchmark::DoNotOptimize(canvas.version());
  }
  state.SetItemsProcessed(state.iterations() * 40 * 14);
}
BENCHMARK(BM_FullTextScreen)->Unit(benchmark::kMicrosecond);

void BM_ShapesScreen(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    canvas.fill(0);
    for (int i = 0; i < 10; ++i) {
      const int x = 32 + 64 * i;
      canvas.box(x - 30, 10, x + 30, 70, 15, 4);
      canvas.circle(x, 120, 28, 11);
      canvas.disc(x, 190, 28, 14, 9, 1.2);
      canvas.sector(x, 270, 28, 13, 5, 0.1, 0.7);
      canvas.polygon({QPoint(x - 28, 360), QPoint(x + 28, 330), QPoint(x, 400)}, 15, 3);
      canvas.line(x - 30, 420, x + 30, 470, 12);
    }
    benchmark::DoNotOptimize(canvas.version());
  }
}
BENCHMARK(BM_ShapesScreen)->Unit(benchmark::kMicrosecond);

void BM_FloodFillFullCanvas(benchmark::State& state) {
  Canvas canvas;
  canvas.setFillPattern(state.range(0) ? FillPattern::Cross : FillPattern::Solid);
  for (auto _ : state) {
    canvas.fill(0);
    canvas.paint(400, 300, 9, 15);
    benchmark::DoNotOptimize(canvas.version());
  }
  state.SetItemsProcessed(state.iterations() * Canvas::kWidth * Canvas::kHeight);
}
BENCHMARK(BM_FloodFillFullCanvas)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What a unit draws at every step: most of the screen erased, a picture and a line of text drawn
// again; as the program draws it (0) and while the canvas records when each pixel was drawn (1),
// as the every-unit test has it.
void BM_StepRedrawn(benchmark::State& state) {
  Canvas canvas;
  if (state.range(0)) canvas.recordDrawing();
  for (auto _ : state) {
    if (state.range(0)) canvas.newDrawingPeriod();
    canvas.box(0, 33, 639, 479, 0, kSameAsEdge);
    canvas.box(100, 100, 500, 300, 4, 2);
    canvas.line(100, 320, 500, 320, 15);
    canvas.locate(2, 3);
    canvas.print(kRowText[0]);
    benchmark::DoNotOptimize(canvas.version());
  }
}
BENCHMARK(BM_StepRedrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A figure of short strokes in a thick pen (the typing units' hands, drawn at every key), as the
// program draws it (0) and while the canvas records when each pixel was drawn (1).
void BM_ThickPolyline(benchmark::State& state) {
  Canvas canvas;
  if (state.range(0)) canvas.recordDrawing();
  std::vector<QPoint> points;
  for (int i = 0; i < 60; ++i) points.emplace_back(100 + 5 * i, 300 + int(std::lround(40 * std::sin(i * 0.4))));
  canvas.setPenWidth(3);
  for (auto _ : state) {
    if (state.range(0)) canvas.newDrawingPeriod();
    canvas.polyline(points, 15);
    benchmark::DoNotOptimize(canvas.version());
  }
}
BENCHMARK(BM_ThickPolyline)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

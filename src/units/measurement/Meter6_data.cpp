// METER6's tables: the steps of every caption and level, and the quantities of the charts.
#include "units/measurement/Meter6.h"

namespace sora::units::meter6 {

namespace {

using metric::Picture;
using P = Picture;

// Length, captions 1 and 2: km, m, cm, mm.
const Level kLength[4] = {
    {15, {{{2, 23, 6, 24, P::Length2}, {3, 33, 6, 34, P::Length3}, {-3, 4, 6, 6, P::Length1}}}},
    {5, {{{3, 14, 6, 15, P::Length1}, {5, 21, 8, 24, P::Length2}, {6, 31, 8, 34, P::Length3}}}},
    {24, {{{1, 33, 6, 34, P::Length3}, {-2, 14, 6, 15, P::Length2}, {-5, 2, 8, 6, P::Length1}}}},
    {32, {{{-1, 23, 6, 24, P::Length3}, {-3, 14, 6, 15, P::Length2}, {-6, 2, 8, 6, P::Length1}}}},
};

// Area (1), caption 3: a, m², -, cm²; two steps.
const Level kArea[4] = {
    {15, {{{4, 32, 6, 34, P::Area1}, {-2, 4, 6, 6, P::Area2}}}, 2},
    {6, {{{2, 13, 6, 13, P::Area3}, {6, 31, 8, 38, P::Area1}}}, 2},
    {15, {{{4, 32, 6, 34, P::Area1}, {-2, 4, 6, 6, P::Area2}}}, 2},
    {34, {{{-4, 12, 8, 13, P::Area1}, {-6, 2, 8, 5, P::Area2}}}, 2},
};

// Area (2), caption 4: km², ha, a, m².
const Level kLand[4] = {
    {5, {{{2, 14, 6, 13, P::Land1}, {4, 23, 6, 24, P::Land2}, {6, 31, 8, 37, P::Land3}}}},
    {15, {{{2, 23, 6, 24, P::Land2}, {4, 32, 6, 34, P::Land3}, {-2, 4, 6, 6, P::Land1}}}},
    {24, {{{2, 32, 6, 33, P::Land3}, {-2, 14, 6, 14, P::Land2}, {-4, 3, 6, 5, P::Land1}}}},
    {34, {{{-2, 22, 6, 24, P::Land3}, {-4, 12, 8, 12, P::Land2}, {-6, 2, 8, 6, P::Land1}}}},
};

// Volume, captions 5 and 6: kL or m³, L, dL, mL or cm³; no "？".
const Level kVolume[4] = {
    {5, {{{3, 13, 6, -1, P::Volume1}, {4, 22, 6, -1, P::Volume2}, {6, 30, 8, -1, P::Volume3}}}},
    {15, {{{1, 22, 6, -1, P::Volume2}, {3, 30, 6, -1, P::Volume3}, {-3, 4, 6, -1, P::Volume1}}}},
    {24, {{{2, 31, 6, -1, P::Volume3}, {-1, 14, 6, -1, P::Volume2}, {-4, 3, 6, -1, P::Volume1}}}},
    {33, {{{-2, 23, 6, -1, P::Volume3}, {-3, 13, 6, -1, P::Volume2}, {-6, 2, 8, -1, P::Volume1}}}},
};

// Weight, captions 7 and 8: t, kg, g, mg; no "？".
const Level kWeight[4] = {
    {5, {{{3, 14, 8, -1, P::Weight1}, {6, 22, 8, -1, P::Weight2}}}, 2},
    {15, {{{3, 23, 8, -1, P::Weight2}, {6, 30, 8, -1, P::Weight3}, {-3, 4, 8, -1, P::Weight1}}}},
    {24, {{{3, 32, 8, -1, P::Weight3}, {-3, 14, 8, -1, P::Weight2}, {-6, 3, 8, -1, P::Weight1}}}},
    {32, {{{-3, 23, 9, -1, P::Weight3}, {-6, 12, 9, -1, P::Weight2}}}, 2},
};

const Chart kCharts[8] = {
    {"長", "さ", 12}, {"長", "さ", 12}, {"面", "積", 12}, {"面", "積", 30},
    {"体", "積", 12}, {"体", "積", 2},  {"重", "さ", 22}, {"重", "さ", 22},
};

}  // namespace

const Level& levelOf(int caption, int level) {
  const size_t l = size_t(level - 1);
  switch (caption) {
    case 1:
    case 2: return kLength[l];
    case 3: return kArea[l];
    case 4: return kLand[l];
    case 5:
    case 6: return kVolume[l];
    default: return kWeight[l];
  }
}

const Chart& chartOf(int caption) { return kCharts[caption - 1]; }

}  // namespace sora::units::meter6

// The manifold-pressure and fuel-flow gauge: one dual dial, manifold
// pressure on the left half and fuel flow on the right, each needle on its
// own hub. The same face, needle and calibration in every module that shows
// it ("ManPress2" on the main panel, "ManPress" on the attitude panel); only
// the mouse areas differ.
#pragma once

#include "framework/gauge.h"
#include "modules/shared/flight_instruments/dial_layout.h"

namespace manpress_layout {

constexpr PIXSIZE kFace = {302, 302};

// Manifold pressure, inches of mercury, 10 to 35: from the bottom of the
// left half clockwise over the left side to its top.
constexpr PIXPOINT kManifoldPivot = {150, 150};
constexpr dials::ScalePoint kManifoldScale[] = {
    {10, {137, 222}}, {15, {101, 203}}, {20, {80, 168}}, {25, {78, 127}}, {30, {98, 91}}, {35, {134, 69}},
};
constexpr double kManifoldLow = 10;
constexpr double kManifoldHigh = 35;

// Fuel flow, pounds per hour, 20 to 150, stored from the top down: the
// needle turns anticlockwise as the flow rises, from the bottom of the right
// half to its top.
constexpr PIXPOINT kFuelFlowPivot = {158, 150};
constexpr dials::ScalePoint kFuelFlowScale[] = {
    {150, {173, 70}},  {140, {198, 80}},  {120, {228, 117}}, {100, {232, 161}},
    {80, {221, 188}},  {60, {204, 207}},  {40, {190, 216}},  {20, {177, 222}},
};
constexpr double kFuelFlowLow = 20;
constexpr double kFuelFlowHigh = 150;

// Both needles are the same short bitmap.
constexpr dials::Needle kNeedle = {{95, 23}, {10, 12}, 76};
// Both scales' marks, round their own pivots.
constexpr dials::Marks kMarks = {87, 72, 66};
static_assert(dials::fits_bitmap(kNeedle) && dials::tip_on_marks(kNeedle, kMarks));

// Help areas over each half, and in "ManPress2" the middle third that shows
// and hides the gauge.
constexpr MOUSE_BOX kSwitchThird = {101, 0, 99, 300};
constexpr MOUSE_BOX kManifoldThird = {0, 0, 100, 300};
constexpr MOUSE_BOX kFuelFlowThird = {201, 0, 100, 300};
constexpr MOUSE_BOX kManifoldPart = {0, 0, 140, 300};
constexpr MOUSE_BOX kFuelFlowPart = {160, 0, 140, 300};

}  // namespace manpress_layout

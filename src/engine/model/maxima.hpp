#pragma once
// Fixed maxima shared by the input records and the solution records.
// Records size their arrays with these names; nothing else defines them.

namespace torvi {

// Pile nodes: nodes 1..505 are addressable (a run uses at most 501); node
// arrays keep 508 slots so the point below the tip (NumNodes + 1) always fits.
constexpr int MaxNodes = 505;
constexpr int MaxPileNodes = MaxNodes;
constexpr int NodeSlots = 508;

// Pile sections and the property table (two points per section).
constexpr int MaxSections = 20;
constexpr int MaxPileSections = MaxSections;
constexpr int MaxPilePropertyPoints = 40;

// Soil layers: at most 40 are used; per-layer arrays keep 80 slots.
constexpr int MaxSoilLayers = 40;
constexpr int LayerSlots = 80;

// Load cases with per-case results; pile-head load slots hold 204 entries
// (both families of a 101-point stiffness or pushover run, with room over).
constexpr int MaxLoadCases = 100;
constexpr int MaxCaseSlots = 204;

// Axial-thrust rows and points of one moment-curvature curve.
constexpr int MaxAxialThrusts = 100;
constexpr int MaxMCPoints = 150;

// Counts of the special analyses accepted without a message.
constexpr int MaxKmatrixPoints = 101;
constexpr int MaxPushoverSteps = 101;
constexpr int MaxBucklingSteps = 101;

// LRFD load types (Dead, Live, ... Special).
constexpr int NumLRFDLoadTypes = 13;

// Marks a value not yet computed (equivalent layer-top depths of layers 2..40).
constexpr double UnsetValue = -12345.0;

}  // namespace torvi

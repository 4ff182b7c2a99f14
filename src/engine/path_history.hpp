#pragma once
#include <cstdint>
#include <vector>

#include "engine/iteration_control.hpp"
#include "engine/model/records.hpp"

namespace torvi {

// Along a pushover path a hinge is permanent: a node whose curvature has
// passed the peak of its section's curve keeps the largest curvature it
// reached, and where its curvature falls below that it unloads on the secant
// there instead of climbing back down its curve. Without the history a
// hinge could give its rotation back at no cost and form again a node away,
// and the curve past it depended on the tolerance and the spacing. Load
// cases, stiffness cases and buckling trials have no path and keep the plain
// law; so does every node that has not passed its peak.

// The curvature of the peak of section s's curve at thrust row t: its first
// point that carries the curve's largest moment; 0 for no curve.
double Peak_Curvature(int32_t s, int32_t t);


// Each section's peak curvatures on the rows of the laws.
struct Section_Peaks {
    explicit Section_Peaks(const Thrust_Rows& rows);
    const Thrust_Rows rows;
    double c[MaxSections + 1][2] = {};
};

// How far node i at curvature a >= 0 lies past the peak of its section's
// curve: its curvature over the peak's (over both rows' where they are
// interpolated), or for an elastic-plastic section the elastic moment over
// the plastic one; 0 where it has not passed it.
double Past_Peak(int32_t i, double a, const Section_Peaks& peaks);

// A node past its peak and its share of the peak: its curvature over the
// peak's, or for an elastic-plastic section its elastic moment over the
// plastic one (1 at the peak, and below it before).
struct Node_Share {
    int32_t node;
    double share;
};
// The shares of NODES at the unknowns u (Newton_Steps' order).
std::vector<Node_Share> Shares_At(const std::vector<double>& u, const std::vector<Node_Share>& nodes);
// Where along the way from shares FROM to shares TO, as a fraction of it,
// the first node reaches its peak, each share taken as linear: below 0 or
// above 1 outside the way; HUGE_VAL where no share rises.
double Peak_Crossing(const std::vector<Node_Share>& from, const std::vector<Node_Share>& to);

// Starts the history of a head condition: no node has a hinge yet.
void Start_Path_History();
// Notes the deflections in place, an equilibrium on the path: raises each
// node's largest curvature to theirs, and sets the secant of every node
// whose largest curvature lies past its peak.
void Note_Path_History();

// The hinges of the path at the deflections in place: the nodes past their
// peak with no hinge behind them (the hinges the piece to them forms),
// whether the path has a history to carry (a hinge behind a node, or one
// forming), and every node of either kind, in order.
struct Path_Hinges {
    // The nodes past their peak with no hinge behind them: the hinges that
    // the piece to the deflections in place forms, with their shares.
    std::vector<Node_Share> forming;
    bool behind = false;
    std::vector<int32_t> nodes;  // every node past its peak, behind or forming
    bool Any() const { return behind || !forming.empty(); }
};
Path_Hinges Hinges_In_Place();

// Whether the path followed has a hinge behind a node: Hinges_In_Place's
// `behind`, without looking at the deflections in place.
bool Path_Has_Hinge();

// The secant at which node i unloads at curvature a >= 0: its secant at its
// largest curvature where that lies past its peak and a below it; 0 where
// the node follows its own law. Inline: every law of every pass asks it.
inline double Hinge_Secant(int32_t i, double a) {
    const auto& h = Path_History;
    if (h.On == 0) return 0.0;
    const double S = h.HingeSecant(i);
    return S > 0.0 && a < h.MostCurvature(i) ? S : 0.0;
}

}  // namespace torvi

#pragma once

#include "data/named_colors.h"

#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

// The celebration's confetti as a simulation on a fixed clock of 60 steps a second: while it emits,
// every step launches the two bursts from the window's sides; each piece flies off at its burst's angle
// within the spread, slows, falls, flutters and fades. It ends when it no longer emits and the last
// piece is gone, after which it does nothing.
namespace qorvid::palette {

struct ConfettiBurst {
    int count;
    double angle;   // degrees, 90 straight up, 60 up and to the right
    double spread;  // degrees
    double originX; // fraction of the window's width from the left
    double originY; // fraction of the window's height from the top
};

inline constexpr std::array<ConfettiBurst, 2> celebrationBursts{{
    {3, 60, 55, 0.0, 0.7},
    {3, 120, 55, 1.0, 0.7},
}};
inline constexpr std::array<std::string_view, 4> confettiColors{colors::indigo500Classic, colors::purple500Classic,
                                                                colors::green500Classic, colors::yellow500Classic};
inline constexpr double confettiEmitMs = 3000;
inline constexpr double confettiStepMs = 1000.0 / 60;

struct ConfettiPiece {
    double x = 0, y = 0;       // center, in pixels from the window's top left
    double vx = 0, vy = 0;     // pixels per step
    double tilt = 0;           // radians, the piece's turn
    double tiltSpeed = 0;
    double wobble = 0;         // phase of the flutter that narrows the piece
    double wobbleSpeed = 0;
    int age = 0;               // steps lived
    int color = 0;            // index into confettiColors
    bool round = false;

    double opacity() const;    // full for the first half of its life, then fading out
};

class ConfettiSimulation {
public:
    explicit ConfettiSimulation(std::uint32_t seed = std::random_device{}());

    // Starts emitting in a window of this size; pieces still flying from an earlier start stay.
    void start(double width, double height);
    // Moves the simulation on by `ms` of wall time, in whole steps.
    void advance(double ms);

    bool running() const { return emitting() || !pieces_.empty(); }
    bool emitting() const { return emittedSteps_ < emitSteps(); }
    const std::vector<ConfettiPiece>& pieces() const { return pieces_; }
    // Pieces launched since start, for the tests.
    int launched() const { return launched_; }

    static int emitSteps();
    static constexpr int lifeSteps = 200;

private:
    void step();
    void launch(const ConfettiBurst& burst);

    std::mt19937 random_;
    double width_ = 0, height_ = 0;
    int emittedSteps_ = emitSteps();
    double pendingMs_ = 0;
    int launched_ = 0;
    std::vector<ConfettiPiece> pieces_;
};

} // namespace qorvid::palette

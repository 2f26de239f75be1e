#include "palette/home/confetti.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qorvid::palette {

namespace {
constexpr double startSpeed = 45; // pixels per step, the fastest launch
constexpr double drag = 0.9;      // speed kept from one step to the next
constexpr double gravity = 3;     // pixels per step downwards
constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }
} // namespace

double ConfettiPiece::opacity() const
{
    // Full color for the first half of its life, then fading to nothing.
    const double half = ConfettiSimulation::lifeSteps / 2.0;
    return std::clamp(1.0 - (static_cast<double>(age) - half) / half, 0.0, 1.0);
}

ConfettiSimulation::ConfettiSimulation(std::uint32_t seed) : random_(seed) {}

int ConfettiSimulation::emitSteps() { return static_cast<int>(std::lround(confettiEmitMs / confettiStepMs)); }

void ConfettiSimulation::start(double width, double height)
{
    width_ = width;
    height_ = height;
    emittedSteps_ = 0;
    pendingMs_ = 0;
    launched_ = 0;
}

void ConfettiSimulation::advance(double ms)
{
    pendingMs_ += std::max(ms, 0.0);
    // A long stall (the window hidden, a slow frame) does not replay every missed step.
    pendingMs_ = std::min(pendingMs_, 10 * confettiStepMs);
    while (pendingMs_ >= confettiStepMs && running()) {
        pendingMs_ -= confettiStepMs;
        step();
    }
}

void ConfettiSimulation::step()
{
    if (emitting()) {
        for (const ConfettiBurst& burst : celebrationBursts) launch(burst);
        ++emittedSteps_;
    }
    for (ConfettiPiece& piece : pieces_) {
        piece.x += piece.vx;
        piece.y += piece.vy + gravity;
        piece.vx *= drag;
        piece.vy *= drag;
        piece.tilt += piece.tiltSpeed;
        piece.wobble += piece.wobbleSpeed;
        ++piece.age;
    }
    std::erase_if(pieces_, [&](const ConfettiPiece& p) { return p.age >= lifeSteps || p.y > height_ + 20; });
}

void ConfettiSimulation::launch(const ConfettiBurst& burst)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < burst.count; ++i) {
        // Screen y grows downwards, so an angle of 90 degrees points to negative y.
        const double angle = radians(burst.angle + burst.spread * (unit(random_) - 0.5));
        const double speed = startSpeed * (0.5 + 0.5 * unit(random_));
        ConfettiPiece piece;
        piece.x = burst.originX * width_;
        piece.y = burst.originY * height_;
        piece.vx = std::cos(angle) * speed;
        piece.vy = -std::sin(angle) * speed;
        piece.tilt = unit(random_) * std::numbers::pi;
        piece.tiltSpeed = 0.05 + 0.1 * unit(random_);
        piece.wobble = unit(random_) * 10;
        piece.wobbleSpeed = 0.1 + 0.2 * unit(random_);
        piece.color = static_cast<int>(unit(random_) * confettiColors.size()) % static_cast<int>(confettiColors.size());
        piece.round = unit(random_) < 0.3;
        pieces_.push_back(piece);
        ++launched_;
    }
}

} // namespace qorvid::palette

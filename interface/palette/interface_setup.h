#pragma once

class QQmlEngine;

namespace qorvid::state {
class HostBridge;
}

namespace qorvid::palette {

class PaletteInterface;

// Installs the interface layer into the engine that renders its pages: the local storage in the per-user
// data directory, the two stores restored from it, the image providers, the view models and services the
// QML reads, all living as long as the engine; then starts the start-up sequence, which puts the set data
// in place behind the loading screen. `host` is the interface's way to the host. Called once by the host
// before the first window is created. The parts live as long as the engine.
PaletteInterface& installInterface(QQmlEngine& engine, state::HostBridge& host);

} // namespace qorvid::palette

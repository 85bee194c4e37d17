#pragma once

#include "app/Game.h"
#include "tests/support/Harness.h"

/// The whole real game under a harness. Plant files, then Launch.
class Playtest : public Harness {
public:
    explicit Playtest(Edition edition = Edition::Development) : Harness(GameSetup(edition)) {}
    explicit Playtest(EngineSetup setup) : Harness(std::move(setup)) {}
};

#pragma once

#include "modes/onboarding/Onboarding.h"

/// Draw one line.
class ConnectOnboarding : public Onboarding {
public:
    Ref<Building> buildingToConnect;

protected:
    Routine IOnboarding() override;
};

/// Cut a line that is there already, and draw a better one.
class CutOnboarding : public Onboarding {
public:
    Ref<Building> buildingToConnect, secondBuildingToConnect;

protected:
    Routine IOnboarding() override;
};

/// Take a building, cut the line to it, and take the one that then appears.
class ConnectAndCutOnboarding : public Onboarding {
public:
    Ref<Building> buildingToConnect, buildingNeutralConnect, buildingNeutralConnect2;

protected:
    Routine IOnboarding() override;
};

/// Break a deadlock by sending units through a building that is full.
class MaxLevelOnboarding : public Onboarding {
public:
    Ref<Building> buildingToConnect, buildingAlreadyConnected, buildingOpponent;

protected:
    Routine IOnboarding() override;
};

/// Draw two lines from one building.
class MultiConnectOnboarding : public Onboarding {
public:
    Ref<Building> buildingToConnect;
    Ref<Object> obstacles;

protected:
    Routine IOnboarding() override;
};

/// Attack an opponent who answers.
class OpponentOnboarding : public Onboarding {
public:
    Ref<Building> buildingToConnect, buildingToOpponent;

protected:
    Routine IOnboarding() override;
};

/// Take an outpost, and from there two enemies, one after the other.
class MultiConnectOpponentOnboarding : public Onboarding {
public:
    Ref<Building> buildingToConnect, buildingMultiConnect, buildingOpponent1, buildingOpponent2;
    Ref<Object> obstacle1, obstacle2;

protected:
    Routine IOnboarding() override;
};

#pragma once

/// The player's save holds these by name, and they name the tutorials' data assets.
enum class TutorialStep {
    NONE,
    CONNECT,
    CUT,
    ATTACK,
    DEFENSE,
    ATTACK_DEFENSE,
    MYSTERY,
    FLYING,
    POWERUP_DOUBLE,
    POWERUP_METEOR,
    POWERUP_SHIELD,
    POWERUP_FREEZE,
    ONBOARDING_MULTIPLE,
    ONBOARDING_CUT,
    ONBOARDING_TAKEOVER,
    ONBOARDING_MAXLEVEL,
    ONBOARDING_CONNECT,
    BATTLE_MODE,
    COUNT,
};

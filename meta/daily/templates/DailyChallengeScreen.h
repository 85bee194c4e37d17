/*
 * Declares the function that builds the daily challenge popup on an object.
 */
#pragma once

#include "meta/daily/DailyChallengeUi.h"

Ref<DailyChallengeUi> BuildDailyChallenge(Object& root);

/*
 * Declares the builders of the settings screen and account merge question.
 */
#pragma once

#include "modes/settings/SettingsUi.h"
#include "modes/settings/UIAccountMergeView.h"

Ref<SettingsUi> BuildSettings(Object& root);
Ref<UIAccountMergeView> BuildAccountMerge(Object& root);

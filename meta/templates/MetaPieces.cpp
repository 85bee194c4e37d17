/*
 * Wires kit nodes into shared components: a bar's fill and label, an icon's silhouette, a button's
 * name and click sound. The sound is an extra listener, so the button's own action is added
 * separately.
 */
#include "foundation/audio/AudioManager.h"
#include "foundation/kit/Kit.h"
#include "meta/RewardWidgets.h"
#include "meta/templates/MetaTemplates.h"

Ref<UIProgressBar> AddFragmentBar(kit::Node bar) {
    const auto progress = bar.Add<UIProgressBar>();
    progress->_fillImage = bar["fill"];
    progress->_progressText = bar["label"];
    return progress;
}

Ref<SilhouetteEffect> AddSilhouette(kit::Node icon) {
    const auto effect = icon.Add<SilhouetteEffect>();
    effect->image = icon;
    return effect;
}

kit::Node Clicking(kit::Node button, std::string name) {
    return button.Name(std::move(name)).OnClick(Ref<Object>(button), AudioManager::PlayButtonClick);
}

/*
 * Builds a bridge anew for each draw list from separate planks, posts and rails, counted to fit
 * the object's z scale. Planks and rails have their own insets, and each count is rounded so that
 * the pieces fill their stretch evenly.
 */
#include "world/progressmap/BridgeRenderer.h"

#include "engine/Core.h"

void BridgeRenderer::Submit(DrawList& list) {
    const float length = object().worldScale().z;
    const auto draw = [&](const MeshPtr& mesh, float along, float stretch, float yaw, float shade) {
        const Mat4 pose = Compose(object().position() + object().forward() * along,
                                  object().rotation() * Euler(0, yaw, 0), {1, 1, stretch});
        list.AddMesh(mesh, Material::Shared("lit"), pose, {shade, shade, shade, 1}, {}, true);
    };

    // No two neighbours lie quite alike, but each lies the same in every frame.
    RandomGenerator random(1);
    const float deck = length - 2 * plankInset;
    const int planks = RoundToInt(deck / plankStep);
    for (int i = 0; i < planks; ++i) {
        // Drawn before the call, because C++ leaves the order of evaluating arguments open.
        const float yaw = random.Range(-3.f, 3.f);
        // Planks sit mid-slot: a deck of 6 with step 0.6 has ten, the first 0.3 along.
        draw(plank, plankInset + deck * (float(i) + 0.5f) / float(planks), 1, yaw, random.Range(0.88f, 1.f));
    }

    const float span = length - 2 * railInset;
    const int gaps = RoundToInt(span / postStep);
    // Also keeps the next line from dividing by zero.
    if (gaps < 1) return;
    const float gap = span / float(gaps);
    for (int i = 0; i <= gaps; ++i) {
        draw(post, railInset + gap * float(i), 1, 0, 1);
        if (i < gaps) draw(rail, railInset + gap * float(i), gap, 0, 1);
    }
}

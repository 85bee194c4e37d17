#pragma once

/// The sorting orders of the game's canvases, from back to front. docs/ui.md says what lies where.
namespace SortOrder {
/// The full-screen element that feeds the match cursor.
inline constexpr int MatchInput = 0;
/// A scene's own interface, under the menu or the HUD: the town's bar, the level chest, an onboarding hand.
inline constexpr int Scene = 100;
inline constexpr int Menu = 200;
inline constexpr int Hud = 300;
/// A scene's own interface that covers the menu or the HUD but leaves the counters in view: the collection.
inline constexpr int ScenePage = 400;
inline constexpr int Results = 500;
/// Whole screens and offers, on which coins are spent.
inline constexpr int Page = 600;
inline constexpr int Counters = 700;
/// A scene's own popups and flying rewards.
inline constexpr int ScenePopup = 800;
inline constexpr int Popup = 900;
inline constexpr int Debug = 1000;
} // namespace SortOrder

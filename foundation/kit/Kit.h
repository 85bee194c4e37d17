#pragma once

#include <string>
#include <vector>

#include "foundation/kit/Node.h"

/// The pieces that every screen is made of. docs/ui.md shows them at work.
namespace kit {

/// The colour of a button or ribbon: go, video or reward, ordinary, close or give up, special, and switched off.
enum Hue { Green, Yellow, Blue, Red, Purple, Grey };
enum class Mood { Neutral, Victory, Defeat, Reward, Special };

inline const Color Ink = Color::Hex(0x26304D), SoftInk = Color::Hex(0x6F6A78), Cream = Color::Hex(0xFFF6E3);
inline const Color White = Color::Hex(0xFFFFFF), Gold = Color::Hex(0xFFD234);
Color FaceColor(Hue hue);

/// What a text says: these very words, or a row of the localisation table.
struct Caption {
    Caption() = default;
    Caption(const char* words) : words(words) {}
    Caption(std::string words) : words(std::move(words)) {}

    std::string words, id;
    std::vector<std::string> replaces;
};
/// `replaces` fill the row's {0}, {1} and so on.
Caption Localised(std::string id, std::vector<std::string> replaces = {});

// Frames.

/// A new canvas for a scene's own interface; higher orders lie on top.
Node Canvas(std::string name, int sortingOrder = 0);
Node Canvas(Object& object, int sortingOrder = 0);
/// An empty rectangle, 100 by 100.
Node Box(Node parent, std::string name = "box");
/// Fills the part of the screen that no notch covers.
Node SafeArea(Node root);
/// Darkens and blocks everything behind.
Node Dimmer(Node root, float alpha = 0.78f);
/// An opaque, softly lit background for a screen that hides the scene.
Node Backdrop(Node root, Hue hue = Blue);
/// Dims the scene and pops up a cream card, 900 wide. The card is a column that grows with what is put in it.
Node Popup(Node root, Mood mood = Mood::Neutral);
/// The red cross on a popup's corner, or in the upper right of anything else.
Node CloseButton(Node parent);
/// A backdrop, a header with a title, and a red cross (part "close"). What is put in it goes below the header.
Node Page(Node root, Caption title, Hue hue = Blue);

// Surfaces. `Stack` or `Line` makes one lay out its children.

/// A cream card.
Node Card(Node parent);
/// A darker hollow in a card.
Node Well(Node parent);
/// A raised, outlined plate in any colour: a list row, a cell, a speech bubble.
Node Tile(Node parent, Color color = White);
/// A flat rounded rectangle; a radius of half its height or more makes a capsule.
Node Panel(Node parent, Color color, float radius = 36);
/// A banner with folded ends. Parts: "label".
Node Ribbon(Node parent, Hue hue, Caption caption = {});

// Layout. Each is as large as its children need until it is given a size, but a column is as wide as its parent.

Node Row(Node parent, float spacing = 24);
Node Column(Node parent, float spacing = 24);
Node Grid(Node parent, int columns, Vec2 cell, float spacing = 24);
/// Turns an existing node into a column, or a row, that keeps its width and fits its height to its children.
Node Stack(Node node, float spacing = 24, float padding = 32);
Node Line(Node node, float spacing = 24, float padding = 32);
Node Gap(Node parent, float size);
/// Clipped and draggable. What is put in one goes into its part "content".
Node ScrollList(Node parent, float spacing = 24);
Node ScrollRow(Node parent, float spacing = 24);
Node ScrollGrid(Node parent, int columns, Vec2 cell, float spacing = 24);

// Texts. In a row one is as wide as its words; in a column it is as wide as the column and as tall as its lines.
// Given a size, it wraps and shrinks to fit.

/// On a popup's card, the text of its ribbon; elsewhere a large white headline.
Node Title(Node parent, Caption caption = {});
/// White with an ink outline, for use on colour and over the scene.
Node Text(Node parent, Caption caption = {}, float size = 52);
/// Ink, for use on cream.
Node Body(Node parent, Caption caption = {}, float size = 46);

// Pictures.

/// Keeps the sprite's proportions within a square.
Node Icon(Node parent, Sprite sprite, float size = 120);
/// Slowly turning rays, to go behind a prize.
Node Sunburst(Node parent, float size = 700, Color color = Gold);
Node Glow(Node parent, float size = 400, Color color = White);
/// A prize on its sunburst. Parts: "icon", "sunburst".
Node Hero(Node parent, Sprite sprite, float size = 280);
Node Spinner(Node parent, float size = 160);
/// Rains over its parent each time it appears (`UiParticles`).
Node Confetti(Node parent);
/// Throws stars from its centre when played (`UiParticles`).
Node Burst(Node parent, Sprite sprite = "kit/sparkle");

// Buttons. They squash when pressed and turn grey while not interactable. Parts: "face", "label", "icon".

/// 560 by 160.
Node Button(Node parent, Hue hue, Caption caption = {});
Node Button(Node parent, std::string name, Hue hue, Caption caption = {});
/// Yellow, with the video sign.
Node VideoButton(Node parent, Caption caption = {});
Node PriceButton(Node parent, Hue hue, Caption price = {}, Sprite currency = "icons/coin");
Node RoundButton(Node parent, Hue hue, Sprite icon, float size = 132);
/// A square button for a menu, with its caption across the lower edge.
Node MenuButton(Node parent, Hue hue, Sprite icon, Caption caption = {}, float size = 170);
/// Bare words, for the lesser choice: "No thanks".
Node TextButton(Node parent, Caption caption = {});

// Displays and controls.

/// A counter with its icon. Parts: "icon", "label".
Node Pill(Node parent, Sprite icon, Caption caption = {});
/// A red dot on the parent's upper right corner. Parts: "label".
Node Badge(Node parent, Caption caption = "!");
/// A small coloured capsule with a word on it: "New", "x3". Parts: "label".
Node Tag(Node parent, Hue hue, Caption caption = {});
/// A `Slider` that cannot be dragged. Drive it by that, or by the `fillAmount` of part "fill". Parts: "fill", "label".
Node ProgressBar(Node parent, Hue hue = Green, float value = 0);
/// A tile with a picture and a caption below it, 260 by 320. Parts: "icon", "label".
Node ItemCard(Node parent, Sprite icon, Caption caption = {}, Hue hue = Blue);
/// An on/off switch (`Toggle`).
Node Switch(Node parent, bool on = false);
/// A box with a tick (`Toggle`).
Node Checkbox(Node parent, bool on = false);
Node Slider(Node parent, float value = 0);
Node TextField(Node parent, Caption placeholder = {});
/// A row for `Tab`s, of which exactly one is on; the first to begin with.
Node Tabs(Node parent);
/// A `Toggle`; make its `onView` a page to show that page with it. Parts: "label", "icon".
Node Tab(Node tabs, Caption caption, Sprite icon = {});

} // namespace kit

using kit::Localised;

/*
 * Gives the content registry the names under which the UI's enumerations, components and data
 * assets are known. RegisterUiTypes is the entry point: it runs the enumerations, then the
 * components, then the assets. The strings are what content has to spell, so changing one cuts off
 * content that uses the old name.
 */
#include "platform/ui/UiTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "platform/ui/controls/ControlMap.hpp"
#include "platform/ui/dialog/EditorPopup.hpp"
#include "platform/ui/focus/FocusScope.hpp"
#include "platform/ui/icons/IconAtlas.hpp"
#include "platform/ui/tween/TweenAlpha.hpp"
#include "platform/ui/tween/TweenColor.hpp"
#include "platform/ui/tween/TweenPosition.hpp"
#include "platform/ui/tween/TweenScale.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Panel.hpp"
#include "platform/ui/widgets/ProgressBar.hpp"
#include "platform/ui/widgets/ScrollView.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "platform/ui/widgets/UiRoot.hpp"

namespace rt::ui {

namespace {

// Pairs enumerators with their content names. The lists down to TweenEase are written by hand, so
// a new enumerator there has no name until it is added here; the key and pad lists come from
// shared list macros.
void RegisterEnums(TypeRegistry& r) {
    r.Enum<Pivot>("Pivot", {{"TopLeft", Pivot::TopLeft}, {"Top", Pivot::Top}, {"TopRight", Pivot::TopRight},
                            {"Left", Pivot::Left}, {"Center", Pivot::Center}, {"Right", Pivot::Right},
                            {"BottomLeft", Pivot::BottomLeft}, {"Bottom", Pivot::Bottom},
                            {"BottomRight", Pivot::BottomRight}});
    r.Enum<FillType>("FillType", {{"Simple", FillType::Simple}, {"Horizontal", FillType::Horizontal},
                                  {"Vertical", FillType::Vertical}, {"Radial360", FillType::Radial360}});
    r.Enum<TextAlignment>("TextAlignment", {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center},
                                            {"Right", TextAlignment::Right}});
    r.Enum<Overflow>("Overflow", {{"Resize", Overflow::Resize}, {"Wrap", Overflow::Wrap}, {"Shrink", Overflow::Shrink}});
    r.Enum<Movement>("Movement", {{"Horizontal", Movement::Horizontal}, {"Vertical", Movement::Vertical},
                                  {"Unrestricted", Movement::Unrestricted}});
    r.Enum<TweenStyle>("TweenStyle", {{"Once", TweenStyle::Once}, {"Loop", TweenStyle::Loop},
                                      {"PingPong", TweenStyle::PingPong}});
    r.Enum<TweenEase>("TweenEase", {{"Linear", TweenEase::Linear}, {"EaseIn", TweenEase::EaseIn},
                                    {"EaseOut", TweenEase::EaseOut}, {"EaseInOut", TweenEase::EaseInOut},
                                    {"BounceIn", TweenEase::BounceIn}, {"BounceOut", TweenEase::BounceOut}});
// The # makes a string of the identifier: an entry Foo of KeyCode becomes {"Foo", KeyCode::Foo},
// with the comma that separates it from the next one.
#define RT_NAME_ENTRY(Enum, name) {#name, Enum::name},
// The list macros apply a macro of one argument to their entries, so these wrappers fix the
// enumeration that RT_NAME_ENTRY takes first.
#define RT_KEY_ENTRY(name) RT_NAME_ENTRY(KeyCode, name)
#define RT_PAD_ENTRY(name) RT_NAME_ENTRY(PadButton, name)
#define RT_AXIS_ENTRY(name) RT_NAME_ENTRY(PadAxis, name)
    // Name and value come from the same token and cannot drift apart, but renaming an entry in the
    // list also renames it for content.
    r.Enum<KeyCode>("KeyCode", {RT_KEY_CODES(RT_KEY_ENTRY)});
    r.Enum<PadButton>("PadButton", {RT_PAD_BUTTONS(RT_PAD_ENTRY)});
    r.Enum<PadAxis>("PadAxis", {RT_PAD_AXES(RT_AXIS_ENTRY)});
#undef RT_AXIS_ENTRY
#undef RT_PAD_ENTRY
#undef RT_KEY_ENTRY
#undef RT_NAME_ENTRY
}

}  // namespace

void RegisterUiTypes(TypeRegistry& r) {
    RegisterEnums(r);
    r.Component<UiRoot>("UiRoot");
    r.Component<Panel>("Panel");
    r.Component<Widget>("Widget");
    r.Component<Sprite>("Sprite");
    r.Component<Label>("Label");
    r.Component<Button>("Button");
    r.Component<ProgressBar>("ProgressBar");
    r.Component<ScrollView>("ScrollView");
    r.Component<FocusScope>("FocusScope");
    r.Component<EditorPopup>("EditorPopup");
    // Besides its type, the popup adds its btn_Choice handler to UiMethods by name; that call does
    // not go through this registry.
    EditorPopup::RegisterMethods();
    r.Component<TweenPosition>("TweenPosition");
    r.Component<TweenScale>("TweenScale");
    r.Component<TweenAlpha>("TweenAlpha");
    r.Component<TweenColor>("TweenColor");
    r.Asset<IconAtlas>("IconAtlas");
    r.Asset<ControlMap>("ControlMap");
}

}  // namespace rt::ui

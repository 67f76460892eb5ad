#pragma once
// The element types of the screen framework and, for each type that has authored variants, the
// enumeration of its variants, with the names content uses for them. A scene holds any number of
// elements of a type; HyperCasualUI makes the first element whose variant equals the type's setting
// the active element of that type.
//
//   UI::NameOf(UI::MainMenuType::TapToPlaySwipe)          // "TapToPlaySwipe"
//   types.RegisterEnum(UI::EnumInfoFor<UI::MainMenuType>("MainMenuType"));

#include "engine/content/EnumInfo.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Tallowmere::UI {

enum class UIElementType : int {
    MainMenu = 0,
    WinPanel = 1,
    LosePanel = 2,
    LevelEndPanel = 3,
    ProgressBar = 100,
    CoinCounter = 101,
    Feedback = 102,
    Tutorial = 103,
    RestartButton = 104,
    FadeImage = 1000,
};

enum class MainMenuType : int { TapToPlayNormal = 0, TapToPlayJoystick = 1, TapToPlaySwipe = 2 };
enum class WinPanelType : int { Basic = 0, WithStars = 1 };
enum class LosePanelType : int { Basic = 0 };
enum class LevelEndPanelType : int { ButtonBash = 0, ButtonHold = 1 };
enum class ProgressBarType : int { LevelText = 0, BarOnly = 1, BarWithLevelText = 2, StagedBar = 3 };
// There is no value 2.
enum class CoinCounterType : int { Type1 = 0, Type2 = 1, Type3 = 3, Type4 = 4 };
enum class TutorialType : int { Hold = 0, Tab = 1, HoldAndRelease = 2, Swipe = 3, Joystick = 4 };
enum class RestartButtonType : int { Type1 = 0, Type2 = 1 };
enum class FeedbackType : int {
    NegativeFeedback3 = -3,
    NegativeFeedback2 = -2,
    NegativeFeedback1 = -1,
    NeutralFeedback = 0,
    PositiveFeedback1 = 1,
    PositiveFeedback2 = 2,
    PositiveFeedback3 = 3,
    PositiveFeedback4 = 4,
    PositiveFeedback5 = 5,
    PositiveFeedback6 = 6,
};

// The value names of each enumeration, in value order: one table serves content and messages.
template <class E>
struct EnumNames;

template <>
struct EnumNames<UIElementType> {
    static constexpr std::pair<const char*, UIElementType> values[] = {
        {"MainMenu", UIElementType::MainMenu},           {"WinPanel", UIElementType::WinPanel},
        {"LosePanel", UIElementType::LosePanel},         {"LevelEndPanel", UIElementType::LevelEndPanel},
        {"ProgressBar", UIElementType::ProgressBar},     {"CoinCounter", UIElementType::CoinCounter},
        {"Feedback", UIElementType::Feedback},           {"Tutorial", UIElementType::Tutorial},
        {"RestartButton", UIElementType::RestartButton}, {"FadeImage", UIElementType::FadeImage},
    };
};
template <>
struct EnumNames<MainMenuType> {
    static constexpr std::pair<const char*, MainMenuType> values[] = {
        {"TapToPlayNormal", MainMenuType::TapToPlayNormal},
        {"TapToPlayJoystick", MainMenuType::TapToPlayJoystick},
        {"TapToPlaySwipe", MainMenuType::TapToPlaySwipe},
    };
};
template <>
struct EnumNames<WinPanelType> {
    static constexpr std::pair<const char*, WinPanelType> values[] = {
        {"Basic", WinPanelType::Basic},
        {"WithStars", WinPanelType::WithStars},
    };
};
template <>
struct EnumNames<LosePanelType> {
    static constexpr std::pair<const char*, LosePanelType> values[] = {
        {"Basic", LosePanelType::Basic},
    };
};
template <>
struct EnumNames<LevelEndPanelType> {
    static constexpr std::pair<const char*, LevelEndPanelType> values[] = {
        {"ButtonBash", LevelEndPanelType::ButtonBash},
        {"ButtonHold", LevelEndPanelType::ButtonHold},
    };
};
template <>
struct EnumNames<ProgressBarType> {
    static constexpr std::pair<const char*, ProgressBarType> values[] = {
        {"LevelText", ProgressBarType::LevelText},
        {"BarOnly", ProgressBarType::BarOnly},
        {"BarWithLevelText", ProgressBarType::BarWithLevelText},
        {"StagedBar", ProgressBarType::StagedBar},
    };
};
template <>
struct EnumNames<CoinCounterType> {
    static constexpr std::pair<const char*, CoinCounterType> values[] = {
        {"Type1", CoinCounterType::Type1},
        {"Type2", CoinCounterType::Type2},
        {"Type3", CoinCounterType::Type3},
        {"Type4", CoinCounterType::Type4},
    };
};
template <>
struct EnumNames<TutorialType> {
    static constexpr std::pair<const char*, TutorialType> values[] = {
        {"Hold", TutorialType::Hold},
        {"Tab", TutorialType::Tab},
        {"HoldAndRelease", TutorialType::HoldAndRelease},
        {"Swipe", TutorialType::Swipe},
        {"Joystick", TutorialType::Joystick},
    };
};
template <>
struct EnumNames<RestartButtonType> {
    static constexpr std::pair<const char*, RestartButtonType> values[] = {
        {"Type1", RestartButtonType::Type1},
        {"Type2", RestartButtonType::Type2},
    };
};
template <>
struct EnumNames<FeedbackType> {
    static constexpr std::pair<const char*, FeedbackType> values[] = {
        {"NegativeFeedback3", FeedbackType::NegativeFeedback3},
        {"NegativeFeedback2", FeedbackType::NegativeFeedback2},
        {"NegativeFeedback1", FeedbackType::NegativeFeedback1},
        {"NeutralFeedback", FeedbackType::NeutralFeedback},
        {"PositiveFeedback1", FeedbackType::PositiveFeedback1},
        {"PositiveFeedback2", FeedbackType::PositiveFeedback2},
        {"PositiveFeedback3", FeedbackType::PositiveFeedback3},
        {"PositiveFeedback4", FeedbackType::PositiveFeedback4},
        {"PositiveFeedback5", FeedbackType::PositiveFeedback5},
        {"PositiveFeedback6", FeedbackType::PositiveFeedback6},
    };
};

// The value's name, or its number for a value without one.
template <class E>
std::string NameOf(E value) {
    for (const auto& [name, v] : EnumNames<E>::values)
        if (v == value) return name;
    return std::to_string(static_cast<int>(value));
}

// The enumeration for the type registry, under `name`.
template <class E>
std::unique_ptr<Engine::EnumInfo> EnumInfoFor(std::string_view name) {
    auto info = std::make_unique<Engine::EnumInfo>(std::string(name), typeid(E));
    for (const auto& [valueName, value] : EnumNames<E>::values)
        info->Add(valueName, static_cast<int64_t>(value));
    return info;
}

} // namespace Tallowmere::UI

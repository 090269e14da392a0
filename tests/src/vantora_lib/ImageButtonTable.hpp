/*
 * Ties the object names of styled buttons and sliders to the images they show in each state, as
 * compile-time tables. A parameterised test can take one row at a time, give a widget the row's
 * object name, put it into a state and compare the drawing with the image named there. Image names
 * carry neither folder nor extension, so the reader has to add both. The PrintTo overloads let
 * GoogleTest report a row by its object name.
 */
#ifndef TESTS_VANTORA_LIB_IMAGEBUTTONTABLE_HPP
#define TESTS_VANTORA_LIB_IMAGEBUTTONTABLE_HPP

// The style sheet's image buttons: the object name and the image of each
// state, as the application's views rely on them. nullptr: no rule for that
// state. Sliders use checked for "on" instead of disabled.

#include <array>
#include <ostream>

namespace testing_images {

struct ImageButton
{
  const char* objectName;
  const char* normal;
  // Repeats the normal name where the disabled look is the same, as for UpButton; nullptr instead
  // makes a test skip the state.
  const char* disabled;
  const char* hover;
  const char* pressed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ImageButton.
inline void PrintTo(const ImageButton& button, std::ostream* out) {
  *out << button.objectName;
}

// The size must match the rows: a larger number would add rows of null pointers. Object names must
// be unique and made of letters, digits or underscores, because they also become test names.
inline constexpr std::array<ImageButton, 15> imageButtons = {{
  {"AddButton", "add_off", "add_disabled", "add_over", "add_press"},
  {"AddScriptButton", "add_script_icon", "add_script_icon", "add_script_icon_over", "add_script_icon_press"},
  {"CopyButton", "duplicate_off", "duplicate_disabled", "duplicate_over", "duplicate_press"},
  {"DeleteButton", "delete_off", "delete_disabled", "delete_over", "delete_press"},
  {"PurgeButton", "remove_unused_off", "remove_unused_disabled", "remove_unused_over", "remove_unused_pressed"},
  {"SofterAddButton", "add_softer_off", "add_softer_off", "add_softer_on", "add_softer_press"},
  {"SofterCopyButton", "duplicate_softer_off", "duplicate_softer_disabled", "duplicate_softer_over",
   "duplicate_softer_press"},
  {"SofterDeleteButton", "delete_softer", "delete_softer", "delete_softer_over", "delete_softer_press"},
  {"UpButton", "arrow_up", "arrow_up", "arrow_up_over", "arrow_up_press"},
  {"DownButton", "arrow_down", "arrow_down", "arrow_down_over", "arrow_down_press"},
  {"MyMeasuresFolderButton", "open_my_measures", "open_my_measures", "open_my_measures", "open_my_measures_press"},
  {"CheckForUpdateButton", "check_for_updates", "check_for_updates", "check_for_updates", "check_for_updates"},
  {"OpenDirectoryButton", "dir", "dir_disabled", "dir", "dir_press"},
  {"ZoomInButton", "zoom-in", nullptr, "zoom-in-over", "zoom-in-press"},
  {"ZoomOutButton", "zoom-out", nullptr, "zoom-out-over", "zoom-out-press"},
}};

struct Slider
{
  const char* objectName;
  const char* off;
  const char* on;
  const char* offHover;
  const char* onHover;
};

inline void PrintTo(const Slider& slider, std::ostream* out) {
  *out << slider.objectName;
}

inline constexpr std::array<Slider, 2> sliders = {{
  {"OnOffSliderButton", "toggle_off", "toggle_on", "toggle_off_over", "toggle_on_over"},
  {"TrueFalseSliderButton", "toggle_false", "toggle_true", "toggle_false_over", "toggle_true_over"},
}};

// The stems of the 15 vertical tabs, in tab order.
inline constexpr std::array<const char*, 15> tabStems = {"location",    "schedules",    "constructions", "loads",
                                                         "space_types", "geometry",     "building",      "spaces",
                                                         "thermal_zone", "hvac",        "var",           "sim_settings",
                                                         "scripts",     "run",          "results"};

}  // namespace testing_images

#endif  // TESTS_VANTORA_LIB_IMAGEBUTTONTABLE_HPP

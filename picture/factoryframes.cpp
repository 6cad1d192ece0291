#include "factoryframes.h"

namespace {

// To the unit at column 1, row 1, and to the range 11 to FF.
const char *const firstUnit = "C61111%1%2BB";
const char *const unitRange = "C611FF%1%2BB";

// The codes are fixed test codes of the processor, not looked up.
const struct
{
    const char *button;
    const char *command;
    const char *data;
} singleFrames[] = {
    {"vga_btn", "20", "01"},          {"hdmi_btn", "20", "03"},       {"dvi_btn", "20", "02"},
    {"av_btn", "20", "00"},           {"factoryReset_btn", "52", "01"}, {"auto_color_btn", "4D", "01"},
    {"auto_pos_btn", "4C", "01"},
};

// The backlight test: backlight off, test pattern on, hold, pattern off,
// backlight on again (repeated, as the units expect).
const struct
{
    const char *format;
    const char *command;
    const char *data;
    int times;
    int pauseMs;
} backlightTest[] = {
    {unitRange, "50", "00", 2, 0},
    {firstUnit, "FD", "01", 1, 0},
    {nullptr, nullptr, nullptr, 0, 950},
    {firstUnit, "FD", "00", 1, 0},
    {unitRange, "50", "01", 4, 0},
};

QString frameText(const char *format, const char *command, const char *data)
{
    return QString::fromLatin1(format).arg(QLatin1String(command), QLatin1String(data));
}

} // namespace

QList<FactoryStep> factoryTestSteps(const QString &buttonName)
{
    QList<FactoryStep> steps;
    if (buttonName == QLatin1String("bgTest_btn")) {
        for (const auto &part : backlightTest) {
            if (!part.format) {
                steps.append({QString(), part.pauseMs});
                continue;
            }
            for (int i = 0; i < part.times; ++i)
                steps.append({frameText(part.format, part.command, part.data), 0});
        }
        return steps;
    }
    for (const auto &single : singleFrames)
        if (buttonName == QLatin1String(single.button))
            steps.append({frameText(firstUnit, single.command, single.data), 0});
    return steps;
}

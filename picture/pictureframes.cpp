/*
 * Maps a picture-window button's object name to the named frames it sends, built on first use from
 * three tables: step buttons with one frame each, mixed-colour buttons that step all three gain or
 * offset channels, and single buttons with one or two fixed frames. Only names are stored; the
 * caller resolves command and option through the command table at click time. The hash is a
 * function-local static, so buildTable runs once, on the first lookup.
 */
#include "pictureframes.h"

#include <QHash>

namespace {

// Minus steps a setting down ("red"), plus steps it up ("add").
const struct
{
    // Each row yields two one-frame entries, minus with option "red" and plus with "add"; several
    // rows share a command, so the VGA and DVI/HDMI/YUV buttons of a setting send the same frame.
    const char *minus;
    const char *plus;
    const char *command;
} stepButtons[] = {
    // VIDEO
    {"brightsub_btn", "brightadd_btn", "light"},
    {"contrastsub_btn", "contrastadd_btn", "contrast"},
    {"saturabilitysub_btn", "saturabilityadd_btn", "chroma"},
    {"definitionsub_btn", "definitionadd_btn", "definition"},
    {"huesub_btn", "hueadd_btn", "hue"},
    {"hpositionsub_btn", "hpositionadd_btn", "horizonta"},
    {"vpositionsub_btn", "vpositionadd_btn", "vertical"},
    {"ipositionsub_btn", "ipositionadd_btn", "hor_beginpos"},
    {"hsizesub_btn", "hsizeadd_btn", "hor_size"},
    {"beginpossub_btn", "beginposadd_btn", "ver_beginpos"},
    {"vsizesub_btn", "vsizeadd_btn", "ver_size"},
    // VGA
    {"brightsub_btn2", "brightadd_btn2", "v_light"},
    {"contrastsub_btn2", "contrastadd_btn2", "v_gacon"},
    {"hpositionsub_btn2", "hpositionadd_btn2", "v_hor_adjust"},
    {"vpositionsub_btn2", "vpositionadd_btn2", "v_ver_adjust"},
    {"clocksub_btn", "clockadd_btn", "clock_aj"},
    {"ppossub_btn", "pposadd_btn", "phase_aj"},
    {"bredsub_btn", "bredadd_btn", "adc_r_gain_aj"},
    {"bgreensub_btn", "bgreenadd_btn", "adc_g_gain_aj"},
    {"bbluesub_btn", "bblueadd_btn", "adc_b_gain_aj"},
    {"dredsub_btn", "dredadd_btn", "adc_r_offset_aj"},
    {"dgreensub_btn", "dgreenadd_btn", "adc_g_offset_aj"},
    {"dbluesub_btn", "dblueadd_btn", "adc_b_offset_aj"},
    // DVI/HDMI/YUV: the same commands as the VGA page
    {"brightsub_btn3", "brightadd_btn3", "v_light"},
    {"contrastsub_btn3", "contrastadd_btn3", "v_gacon"},
    {"hpositionsub_btn3", "hpositionadd_btn3", "v_hor_adjust"},
    {"vpositionsub_btn3", "vpositionadd_btn3", "v_ver_adjust"},
    // Colour temperature, one channel
    {"bredsub_btn2", "bredadd_btn2", "r_gain"},
    {"bgreensub_btn2", "bgreenadd_btn2", "g_gain"},
    {"bbluesub_btn2", "bblueadd_btn2", "b_gain"},
    {"dredsub_btn2", "dredadd_btn2", "r_offset"},
    {"dgreensub_btn2", "dgreenadd_btn2", "g_offset"},
    {"dbluesub_btn2", "dblueadd_btn2", "b_offset"},
};

// Mixed colours step two channels one way and the third the other way, always
// sent red, green, blue. Grey runs opposite to its sign: minus brightens.
const struct
{
    const char *colour; // object name part: b<colour>sub_btn, d<colour>add_btn, ...
    // Per-channel options in red, green, blue order; minus belongs to the sub button, plus to the
    // add button.
    const char *minus[3];
    const char *plus[3];
} mixedColours[] = {
    {"yellow", {"red", "red", "add"}, {"add", "add", "red"}},
    {"purple", {"red", "add", "red"}, {"add", "red", "add"}},
    {"cyan", {"add", "red", "red"}, {"red", "add", "add"}},
    {"gray", {"add", "add", "add"}, {"red", "red", "red"}},
};
// The 'b' buttons of a mixed colour step these three gains, the 'd' buttons the three offsets
// below.
const char *const brightChannels[3] = {"r_gain", "g_gain", "b_gain"};
const char *const darkChannels[3] = {"r_offset", "g_offset", "b_offset"};

const struct
{
    const char *button;
    NamedFrame frames[2];
    // How many of the two frame slots are used; an unused slot is left zero and is never copied
    // into the table.
    int count;
} singleButtons[] = {
    {"autocolor_btn", {{"auto_color_aj", "add"}, {}}, 1},
    {"autopos_btn", {{"auto_local_aj", "add"}, {}}, 1},
    {"blsub_btn", {{"back_light_aj", "red"}, {"back_light_aj_1", "red"}}, 2},
    {"bladd_btn", {{"back_light_aj", "add"}, {"back_light_aj_1", "add"}}, 2},
    {"reset_btn", {{"sys_reset", "add"}, {}}, 1},
    {"save_btn", {{"save", "add"}, {}}, 1},
};

QHash<QString, QList<NamedFrame>> buildTable()
{
    QHash<QString, QList<NamedFrame>> table;
    for (const auto &step : stepButtons) {
        table.insert(QLatin1String(step.minus), {{step.command, "red"}});
        table.insert(QLatin1String(step.plus), {{step.command, "add"}});
    }
    for (const auto &mixed : mixedColours) {
        const QString colour = QLatin1String(mixed.colour);
        const struct
        {
            char group;
            const char *const *channels;
        } groups[] = {{'b', brightChannels}, {'d', darkChannels}};
        for (const auto &group : groups) {
            QList<NamedFrame> minus, plus;
            for (int i = 0; i < 3; ++i) {
                minus.append(NamedFrame{group.channels[i], mixed.minus[i]});
                plus.append(NamedFrame{group.channels[i], mixed.plus[i]});
            }
            // A key is prefix, colour and suffix: purple's 'b' minus entry is "bpurplesub_btn"
            // with r_gain red, g_gain add, b_gain red.
            table.insert(group.group + colour + QLatin1String("sub_btn"), minus);
            table.insert(group.group + colour + QLatin1String("add_btn"), plus);
        }
    }
    // A later insert replaces an earlier entry of the same name, so each button name may appear in
    // only one row of the three tables.
    for (const auto &single : singleButtons) {
        QList<NamedFrame> frames;
        for (int i = 0; i < single.count; ++i)
            frames.append(single.frames[i]);
        table.insert(QLatin1String(single.button), frames);
    }
    return table;
}

const QHash<QString, QList<NamedFrame>> &table()
{
    static const QHash<QString, QList<NamedFrame>> frames = buildTable();
    return frames;
}

} // namespace

QList<NamedFrame> pictureButtonFrames(const QString &buttonName)
{
    // A name not in the table gets an empty list from value(), so the caller sends nothing.
    return table().value(buttonName);
}

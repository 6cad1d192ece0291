/*
 * Holds the built-in protocol names of each matrix type as fixed Latin-1 arrays and turns the
 * chosen array into a new QStringList on every call. The type is chosen by exact text, and any
 * other type gives an empty list. A stored choice is an index into this order, so inserting or
 * removing a name shifts the stored choices that come after it.
 */
#include "protocolnames.h"

#include <cstddef>

namespace {
// The lists are independent, so one name can appear under several types, and names that differ
// only in letter case (BTRAN-888, btran-888) are distinct protocols.
const char *const videoNames[] = {
    "ACV", "AE", "ANTAI", "ANTAI2", "AV01", "AV02", "AV03", "AV04", "AV05", "AV06", "AV07", "AV08", "AV09",
    "AV10", "BAXALL", "BTRAN-888", "CREATEK", "CZ-AV", "flowvia", "GALAXY", "Infinova", "LANMA", "ODT", "pangu",
    "PEARMAIN", "PEARMAIN2", "PELCO", "PG_MUL", "samplex", "shenshiyin", "SISO", "TIANDY", "VINET", "VMW-JCAV",
    "XM-AV",
};
const char *const vgaNames[] = {
    "AE-VGA", "AE-VGA-T", "ANTAI", "ANTAI2", "ANTAI3", "btran-888", "CHUANGGAO", "CK-VGA", "CREATEK",
    "CREATEK01", "CZ-VGA", "Flowvia", "GZWC", "LANMA", "MK", "ODT", "PC-VGA", "PEARMAIN", "PG_MUL", "Samplex",
    "SISO", "SISO-02", "Triolion", "VGA01", "VGA02", "VGA03", "VGA04", "VGA05", "VGA06", "VGA07", "VGA08",
    "VGA09", "VGA10", "VGA11", "VGA12", "VGA13", "VGA14", "VGA15-T", "VGA3", "VMW-JCVGA", "WDK-VGA", "XM-VGA",
    "YJ_VGA",
};
const char *const dviNames[] = {
    "AE-T", "ANTAI", "BTRAN-111", "BTRAN-888", "BY-T", "CREATEK", "CZ-DVI", "DVI01", "DVI02", "DVI03", "DVI04",
    "DVI05", "DVI06", "DVI07", "DVI08", "DVI09", "DVI10", "DVI11", "GZWC", "HDMI-X", "JC-DVI", "KINGRODA01",
    "LANMA", "PG_MUL", "SDVI0808", "SISO", "YJ",
};
const char *const hdmiNames[] = {
    "AD-T", "AE-T", "ANTAI", "ANTAI2", "BAK", "BTRAN-888", "BY-T", "Cenview", "CHUANGGAO", "CHUANGGAO02", "CR",
    "CREATEK", "CREATEK01", "CZ-DVI", "GZWC", "DZR", "DZR01", "HDMI01", "HDMI02", "HDMI03", "HDMI04", "HDMI05",
    "HDMI06", "HDMI07", "HDMI08", "HDMI09", "HDMI10", "HDMI11", "HDMI12", "HDMI13", "HDMI14", "HDMI15",
    "HDMI16", "HDMI17", "HDMI18", "HDMI-X", "HDMI4K", "HDMI4K-T", "HT", "IM88", "JC-DVI", "JC-T", "JVZHEN",
    "KINGRODA", "KINGRODA01", "KINGRODA02", "K&F", "K&H", "LANMA", "MAITUO", "MTZN", "ODT", "PG_MUL", "PX",
    "QX", "SDVI0808", "SISO", "SVS", "SX", "TK",
};
const char *const sdiNames[] = {
    "CZ-VGA", "CZ-DVI",
};

// N is deduced from the array, so a name can be added without changing any count. fromLatin1 keeps
// characters such as "&" byte for byte.
template <std::size_t N> QStringList toList(const char *const (&names)[N])
{
    QStringList list;
    list.reserve(int(N));
    for (const char *name : names)
        list.append(QString::fromLatin1(name));
    return list;
}
} // namespace

QStringList builtInProtocolNames(const QString &type)
{
    // The comparison is case-sensitive, so "hdmi" returns an empty list.
    if (type == QLatin1String("VIDEO"))
        return toList(videoNames);
    if (type == QLatin1String("VGA"))
        return toList(vgaNames);
    if (type == QLatin1String("DVI"))
        return toList(dviNames);
    if (type == QLatin1String("HDMI"))
        return toList(hdmiNames);
    if (type == QLatin1String("SDI"))
        return toList(sdiNames);
    return {};
}

QStringList matrixTypes()
{
    // This order differs from that of inputNumbers, which runs video, DVI, VGA, HDMI.
    return {QStringLiteral("VIDEO"), QStringLiteral("VGA"), QStringLiteral("DVI"), QStringLiteral("HDMI"),
            QStringLiteral("SDI")};
}

/*
 * Rotates the primary output's CRTC through XCB RandR. Each public call opens its own connection,
 * requires RandR 1.3 and picks a CRTC, returning false after a single warning on any failure.
 * rotateScreen holds a server grab, checks the angle against the CRTC's offered rotations, works
 * out a screen size holding every active CRTC with ours at its rotated extent, checks that size
 * against the server's range, then grows the screen, turns the CRTC and shrinks the screen to the
 * target. queryPrimaryCrtc reads the same CRTC's extent, rotation, offered rotations and the
 * screen size without changing anything. Replies live in unique_ptrs that free them.
 */
#include "screenrotation.h"

#include <QDebug>
#include <QRect>
#include <QString>
#include <QStringList>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// Only xcb, and only checked requests: every error comes back as a value that
// this file turns into its one warning, never to a handler that could end
// the process. A warning, since the operator asked for the rotation and the
// terminal shows warnings only.

namespace ScreenRotation {

namespace {

// xcb replies are malloc-allocated and released with free, which this deleter does when a Reply
// goes out of scope.
struct ReplyFree
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, ReplyFree>;

void report(const QString &what)
{
    qWarning().noquote() << QStringLiteral("screen rotation: %1; the screen keeps its mode").arg(what);
}

// Takes ownership of error and frees it; with no error object only the request is named, and an
// error code of 8 would give "the CRTC query failed with X error 8".
QString errorText(const QString &request, xcb_generic_error_t *error)
{
    if (!error)
        return QStringLiteral("%1 failed").arg(request);
    const QString text = QStringLiteral("%1 failed with X error %2").arg(request).arg(int(error->error_code));
    std::free(error);
    return text;
}

// Any value other than one of the three single masks, combinations included, gives 0.
int degreesOf(quint16 rotation)
{
    switch (rotation) {
    case Rotate90:
        return 90;
    case Rotate180:
        return 180;
    case Rotate270:
        return 270;
    default:
        return 0;
    }
}

// Lists the offered angles in ascending order: a mask holding Rotate0 and Rotate180 gives "0,
// 180", and one holding none of the four gives "none".
QString offeredAngles(quint16 rotations)
{
    QStringList angles;
    for (quint16 bit : {Rotate0, Rotate90, Rotate180, Rotate270})
        if (rotations & bit)
            angles << QString::number(degreesOf(bit));
    return angles.isEmpty() ? QStringLiteral("none") : angles.join(QStringLiteral(", "));
}

// One connection to the display, closed when the object goes.
class XDisplay
{
public:
    explicit XDisplay(const QByteArray &name)
    {
        int screenNumber = 0;
        // An empty name lets xcb use the DISPLAY variable; screenNumber receives the display's
        // default screen.
        connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screenNumber);
        // xcb_connect returns a connection object even on failure, so the error check, not a null
        // test, tells; screen then stays null and usable is false.
        if (xcb_connection_has_error(connection))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // Steps to the default screen; a number past the last root leaves screen null.
        for (int i = 0; it.rem && i < screenNumber; ++i)
            xcb_screen_next(&it);
        screen = it.rem ? it.data : nullptr;
    }
    ~XDisplay()
    {
        // A failed connection must still be disconnected to release it.
        if (connection)
            xcb_disconnect(connection);
    }
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    bool usable() const { return connection && !xcb_connection_has_error(connection) && screen; }

    xcb_connection_t *connection = nullptr;
    xcb_screen_t *screen = nullptr;
};

// The primary output's CRTC as RandR describes it.
struct PrimaryCrtc
{
    // Kept after the search, since the CRTC list and the config timestamp are read from it later.
    Reply<xcb_randr_get_screen_resources_current_reply_t> resources;
    xcb_randr_crtc_t crtc = 0;
    Reply<xcb_randr_get_crtc_info_reply_t> info;
};

bool randrPresent(XDisplay &display, const QByteArray &name)
{
    if (!display.usable()) {
        // Names the display in the warning: the given name, else the DISPLAY variable.
        const QByteArray shown = name.isEmpty() ? qgetenv("DISPLAY") : name;
        report(shown.isEmpty() ? QStringLiteral("no X display is set")
                               : QStringLiteral("cannot connect to the X display \"%1\"").arg(QString::fromLocal8Bit(shown)));
        return false;
    }
    // Extension data cached by xcb; present is false when the server lacks RandR.
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(display.connection, &xcb_randr_id);
    if (!extension || !extension->present) {
        report(QStringLiteral("the X server offers no RandR extension"));
        return false;
    }
    xcb_generic_error_t *error = nullptr;
    // Asks for 1.3; the reply carries the server's version, compared below.
    Reply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
        display.connection, xcb_randr_query_version(display.connection, 1, 3), &error));
    if (!version) {
        report(errorText(QStringLiteral("the RandR version query"), error));
        return false;
    }
    // Screen resources without a probe and the primary output need 1.3.
    if (version->major_version < 1 || (version->major_version == 1 && version->minor_version < 3)) {
        report(QStringLiteral("the X server's RandR %1.%2 is older than 1.3")
                   .arg(version->major_version)
                   .arg(version->minor_version));
        return false;
    }
    return true;
}

bool findPrimaryCrtc(XDisplay &display, PrimaryCrtc *found)
{
    xcb_connection_t *c = display.connection;
    const xcb_window_t root = display.screen->root;
    xcb_generic_error_t *error = nullptr;

    found->resources.reset(xcb_randr_get_screen_resources_current_reply(
        c, xcb_randr_get_screen_resources_current(c, root), &error));
    if (!found->resources) {
        report(errorText(QStringLiteral("the screen resources query"), error));
        return false;
    }
    // Passed to the later output and CRTC queries so their answers refer to the configuration just
    // read.
    const xcb_timestamp_t configTime = found->resources->config_timestamp;

    Reply<xcb_randr_get_output_primary_reply_t> primary(
        xcb_randr_get_output_primary_reply(c, xcb_randr_get_output_primary(c, root), &error));
    if (!primary) {
        report(errorText(QStringLiteral("the primary output query"), error));
        return false;
    }

    // The primary output first, then the others in the server's order.
    QList<xcb_randr_output_t> candidates;
    // A zero output means no primary is set; then only the other outputs are tried.
    if (primary->output)
        candidates << primary->output;
    const xcb_randr_output_t *outputs = xcb_randr_get_screen_resources_current_outputs(found->resources.get());
    const int outputCount = xcb_randr_get_screen_resources_current_outputs_length(found->resources.get());
    for (int i = 0; i < outputCount; ++i)
        if (outputs[i] != primary->output)
            candidates << outputs[i];

    for (xcb_randr_output_t output : candidates) {
        Reply<xcb_randr_get_output_info_reply_t> info(
            xcb_randr_get_output_info_reply(c, xcb_randr_get_output_info(c, output, configTime), &error));
        if (!info) {
            report(errorText(QStringLiteral("the output query"), error));
            return false;
        }
        const bool isPrimary = output == primary->output;
        // The primary output is taken whenever it drives a CRTC, whatever its connection state;
        // any other output must also be connected. The first match in candidate order wins.
        if (info->crtc && (isPrimary || info->connection == XCB_RANDR_CONNECTION_CONNECTED)) {
            found->crtc = info->crtc;
            break;
        }
    }
    if (!found->crtc) {
        report(QStringLiteral("no output drives a CRTC"));
        return false;
    }

    found->info.reset(xcb_randr_get_crtc_info_reply(c, xcb_randr_get_crtc_info(c, found->crtc, configTime), &error));
    if (!found->info) {
        report(errorText(QStringLiteral("the CRTC query"), error));
        return false;
    }
    // Requires a successful reply and a CRTC with a mode, the one the rotation will keep.
    if (found->info->status != XCB_RANDR_SET_CONFIG_SUCCESS || !found->info->mode) {
        report(QStringLiteral("the primary output's CRTC has no mode"));
        return false;
    }
    return true;
}

// The screen that holds every active CRTC, with ours at its new extent.
QSize screenHolding(XDisplay &display, const PrimaryCrtc &primary, const QSize &newExtent, bool *ok)
{
    xcb_connection_t *c = display.connection;
    // Starts from our CRTC at its current origin with the new extent: a 1920 x 1080 CRTC at 0,0
    // turned by 90 degrees gives 0,0 and 1080 x 1920.
    QRect bounds(primary.info->x, primary.info->y, newExtent.width(), newExtent.height());
    const xcb_randr_crtc_t *crtcs = xcb_randr_get_screen_resources_current_crtcs(primary.resources.get());
    const int crtcCount = xcb_randr_get_screen_resources_current_crtcs_length(primary.resources.get());
    for (int i = 0; i < crtcCount; ++i) {
        if (crtcs[i] == primary.crtc)
            continue;
        xcb_generic_error_t *error = nullptr;
        Reply<xcb_randr_get_crtc_info_reply_t> other(xcb_randr_get_crtc_info_reply(
            c, xcb_randr_get_crtc_info(c, crtcs[i], primary.resources->config_timestamp), &error));
        if (!other) {
            report(errorText(QStringLiteral("the query of another CRTC"), error));
            *ok = false;
            return QSize();
        }
        // Only CRTCs with a mode count, each at its current place and size: another 1920 x 1080 at
        // 1920,0 widens the bounds to 0,0 and 3840 x 1920.
        if (other->mode)
            bounds |= QRect(other->x, other->y, other->width, other->height);
    }
    *ok = true;
    // The size runs from the origin to the far edge, so a right edge of 3839 gives a width of
    // 3840.
    return QSize(bounds.right() + 1, bounds.bottom() + 1);
}

bool setScreenSize(XDisplay &display, const QSize &size)
{
    xcb_screen_t *screen = display.screen;
    // Keep the screen's dots per millimetre as they are.
    const auto millimetres = [](int pixels, int oldPixels, int oldMm) {
        // Rounds to the nearest millimetre, using 64 bits for the product: 1080 pixels on a screen
        // of 1920 pixels and 508 mm gives (1080 * 508 + 960) / 1920 = 286. A screen reporting 0
        // pixels keeps its millimetres.
        return quint32(oldPixels > 0 ? (qint64(pixels) * oldMm + oldPixels / 2) / oldPixels : oldMm);
    };
    const quint32 mmWidth = millimetres(size.width(), screen->width_in_pixels, screen->width_in_millimeters);
    const quint32 mmHeight = millimetres(size.height(), screen->height_in_pixels, screen->height_in_millimeters);
    // A checked request: xcb_request_check waits for the server and returns its error, if any.
    xcb_generic_error_t *error = xcb_request_check(
        display.connection, xcb_randr_set_screen_size_checked(display.connection, screen->root, quint16(size.width()),
                                                              quint16(size.height()), mmWidth, mmHeight));
    if (error) {
        report(errorText(QStringLiteral("setting the screen size to %1 x %2").arg(size.width()).arg(size.height()),
                         error));
        return false;
    }
    // Updates the cached setup screen, so a later call scales millimetres from the size just set.
    screen->width_in_pixels = quint16(size.width());
    screen->height_in_pixels = quint16(size.height());
    screen->width_in_millimeters = quint16(mmWidth);
    screen->height_in_millimeters = quint16(mmHeight);
    return true;
}

bool setCrtcRotation(XDisplay &display, const PrimaryCrtc &primary, quint16 rotation)
{
    xcb_connection_t *c = display.connection;
    const xcb_randr_get_crtc_info_reply_t *info = primary.info.get();
    xcb_generic_error_t *error = nullptr;
    // Keeps the CRTC's position, mode and outputs, changing only its rotation, and passes the
    // config timestamp read with the resources.
    Reply<xcb_randr_set_crtc_config_reply_t> reply(xcb_randr_set_crtc_config_reply(
        c,
        xcb_randr_set_crtc_config(c, primary.crtc, XCB_CURRENT_TIME, primary.resources->config_timestamp, info->x,
                                  info->y, info->mode, rotation,
                                  quint32(xcb_randr_get_crtc_info_outputs_length(info)),
                                  xcb_randr_get_crtc_info_outputs(info)),
        &error));
    if (!reply) {
        report(errorText(QStringLiteral("setting the CRTC's rotation"), error));
        return false;
    }
    // The server can answer and still refuse; the status tells.
    if (reply->status != XCB_RANDR_SET_CONFIG_SUCCESS) {
        report(QStringLiteral("the X server refused the CRTC's rotation (status %1)").arg(int(reply->status)));
        return false;
    }
    return true;
}

// Holds the server for the few requests of one rotation, so no other client
// changes the layout in between.
class ServerGrab
{
public:
    // Grabs on construction and ungrabs and flushes on destruction, so every return from
    // rotateScreen releases the server.
    explicit ServerGrab(xcb_connection_t *c) : c(c) { xcb_grab_server(c); }
    ~ServerGrab()
    {
        xcb_ungrab_server(c);
        xcb_flush(c);
    }

private:
    xcb_connection_t *c;
};

} // namespace

// Any angle other than 90, 180 and 270, such as -90 or 360, gives Rotate0.
Rotation rotationForAngle(int angle)
{
    switch (angle) {
    case 90:
        return Rotate90;
    case 180:
        return Rotate180;
    case 270:
        return Rotate270;
    default:
        return Rotate0;
    }
}

// Swaps width and height when the requested orientation differs from the current shape: for 90,
// 1920 x 1080 becomes 1080 x 1920 while 1080 x 1920 stays; a square extent never changes.
QSize rotatedExtent(int angle, const QSize &current)
{
    const Rotation rotation = rotationForAngle(angle);
    const bool portrait = rotation == Rotate90 || rotation == Rotate270;
    const bool isPortrait = current.width() < current.height();
    const bool isLandscape = current.width() > current.height();
    if ((portrait && isLandscape) || (!portrait && isPortrait))
        return current.transposed();
    return current;
}

// Only reads, so it takes no grab; state is written only when every query succeeds.
bool queryPrimaryCrtc(CrtcState *state, const QByteArray &displayName)
{
    XDisplay display(displayName);
    if (!randrPresent(display, displayName))
        return false;
    PrimaryCrtc primary;
    if (!findPrimaryCrtc(display, &primary))
        return false;
    state->extent = QSize(primary.info->width, primary.info->height);
    state->rotation = primary.info->rotation;
    state->rotations = primary.info->rotations;
    state->screenSize = QSize(display.screen->width_in_pixels, display.screen->height_in_pixels);
    return true;
}

bool rotateScreen(int angle, const QByteArray &displayName)
{
    XDisplay display(displayName);
    if (!randrPresent(display, displayName))
        return false;
    // The grab begins before the CRTC is read and lasts until return, so the layout read is the
    // one that gets changed.
    ServerGrab grab(display.connection);
    PrimaryCrtc primary;
    if (!findPrimaryCrtc(display, &primary))
        return false;

    const Rotation rotation = rotationForAngle(angle);
    // The CRTC must offer the requested mask; otherwise the warning lists what it does offer.
    if (!(primary.info->rotations & rotation)) {
        report(QStringLiteral("the primary output's CRTC does not offer %1 degrees (it offers %2)")
                   .arg(degreesOf(rotation))
                   .arg(offeredAngles(primary.info->rotations)));
        return false;
    }

    // The rotated extent comes from the CRTC's current size, so turning to the orientation it
    // already has keeps that size.
    const QSize newExtent = rotatedExtent(angle, QSize(primary.info->width, primary.info->height));
    bool ok = false;
    const QSize target = screenHolding(display, primary, newExtent, &ok);
    if (!ok)
        return false;

    xcb_generic_error_t *error = nullptr;
    Reply<xcb_randr_get_screen_size_range_reply_t> range(xcb_randr_get_screen_size_range_reply(
        display.connection, xcb_randr_get_screen_size_range(display.connection, display.screen->root), &error));
    if (!range) {
        report(errorText(QStringLiteral("the screen size range query"), error));
        return false;
    }
    // The target must lie inside the server's allowed range in both directions, or nothing is
    // changed.
    if (target.width() < range->min_width || target.height() < range->min_height
        || target.width() > range->max_width || target.height() > range->max_height) {
        report(QStringLiteral("a screen of %1 x %2 lies outside the server's range %3 x %4 to %5 x %6")
                   .arg(target.width())
                   .arg(target.height())
                   .arg(range->min_width)
                   .arg(range->min_height)
                   .arg(range->max_width)
                   .arg(range->max_height));
        return false;
    }

    // The screen must hold the CRTC at every step: grow it first where the
    // rotated CRTC needs room, turn the CRTC, then shrink it to the target.
    const QSize before(display.screen->width_in_pixels, display.screen->height_in_pixels);
    // A 1920 x 1080 screen with a 1080 x 1920 target grows to 1920 x 1920, the CRTC turns, then
    // the screen shrinks to 1080 x 1920.
    const QSize roomy = before.expandedTo(target);
    if (roomy != before && !setScreenSize(display, roomy))
        return false;
    if (!setCrtcRotation(display, primary, rotation)) {
        // When the rotation is refused, the screen goes back to its earlier size; a failure there
        // is only reported.
        if (roomy != before)
            setScreenSize(display, before);
        return false;
    }
    // A failed shrink leaves the CRTC turned on the larger screen, and the call returns false.
    if (target != roomy && !setScreenSize(display, target))
        return false;
    return true;
}

} // namespace ScreenRotation

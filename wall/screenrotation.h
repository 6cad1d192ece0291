#ifndef SCREENROTATION_H
#define SCREENROTATION_H

#include <QByteArray>
#include <QSize>

// Rotation of the PC's own screen by 0, 90, 180 or 270 degrees. On Linux it
// is X RandR on a connection of its own to the display: the primary output's
// CRTC gets the new rotation and the screen the rotated extent. Nothing is
// stored; the X server forgets it when it ends. Every failure writes one
// warning beginning "screen rotation:" and leaves the screen as it was.
namespace ScreenRotation {

// RandR's rotation bits (the values of the protocol).
enum Rotation : quint16 {
    Rotate0 = 1,
    Rotate90 = 2,
    Rotate180 = 4,
    Rotate270 = 8,
};

// The rotation an angle asks for; any angle but 90, 180 and 270 means 0.
Rotation rotationForAngle(int angle);

// The extent of the screen after turning to the angle from the current
// extent: 90 and 270 end in portrait, 0 and 180 in landscape, so 1920 x 1080
// at 90 gives 1080 x 1920 and at 0 gives it back.
QSize rotatedExtent(int angle, const QSize &current);

// What the query of the primary output's CRTC found.
struct CrtcState
{
    QSize extent;          // the CRTC's width and height as the screen shows them
    quint16 rotation = 0;  // its current rotation bits
    quint16 rotations = 0; // the rotations it offers
    QSize screenSize;      // the whole X screen
};

// Reads the primary output's CRTC (or, when no output is primary, the first
// connected output that drives one). displayName empty: $DISPLAY.
bool queryPrimaryCrtc(CrtcState *state, const QByteArray &displayName = QByteArray());

// Turns the screen to the angle; false, with its warning, when the display,
// RandR, the CRTC or a request fails or the CRTC does not offer the rotation.
bool rotateScreen(int angle, const QByteArray &displayName = QByteArray());

} // namespace ScreenRotation

#endif // SCREENROTATION_H

#ifndef MATRIXROUTING_H
#define MATRIXROUTING_H

#include <QString>

class Communication;

// Which link carries a matrix command. The matrix switchers hang on serial
// ports of their own, or on the processor's port when they share it; in
// network mode the processor's TCP connection carries what it can.
enum class MatrixRoute { None, Splice, VideoMatrix, RgbMatrix };

// What the command is for; each use differs in the cases it drops.
enum class MatrixCommandUse {
    Linkage,    // signal source with matrix linkage
    SceneButton, // scene save and recall buttons
    SceneTour,  // a recall step of the scene tour
};

struct LinkRoutingState
{
    bool networkMode = false;
    bool videoMatrixEnabled = false;
    bool rgbMatrixEnabled = false;
    bool videoSharesProcessorPort = false; // vPort equals lPort
    bool rgbSharesProcessorPort = false;   // dPort equals lPort
};

// The link for a matrix command of a signal type ("VIDEO" goes to the video
// matrix, every other type to the RGB/VGA/DVI/HDMI matrix).
MatrixRoute routeMatrixCommand(MatrixCommandUse use, const QString &signalType, const LinkRoutingState &state);

// The link for a matrix tour step: matrix 1 is the video matrix, 0 the other.
// A matrix that is not in use drops the step; there is no network case.
MatrixRoute routeTourStep(int matrix, const LinkRoutingState &state);

// The process-wide link object of a route; null for MatrixRoute::None.
Communication *linkOf(MatrixRoute route);

#endif // MATRIXROUTING_H

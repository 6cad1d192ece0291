/*
 * Chooses the link for a matrix command. Network mode comes first, then whether the matrix for the
 * signal type is enabled, then a fallback that depends on the use. routeTourStep makes the same
 * choice for a tour step by matrix number, with no network case. linkOf turns the chosen route
 * into one of three process-wide link objects.
 */
#include "matrixrouting.h"

#include "communication.h"

namespace {
MatrixRoute videoRoute(const LinkRoutingState &s)
{
    // A matrix that shares the processor's port is reached through the splice link.
    return s.videoSharesProcessorPort ? MatrixRoute::Splice : MatrixRoute::VideoMatrix;
}

MatrixRoute rgbRoute(const LinkRoutingState &s)
{
    return s.rgbSharesProcessorPort ? MatrixRoute::Splice : MatrixRoute::RgbMatrix;
}
} // namespace

MatrixRoute routeMatrixCommand(MatrixCommandUse use, const QString &signalType, const LinkRoutingState &state)
{
    const bool video = signalType == QLatin1String("VIDEO");
    // In network mode, every use except tour recall goes over the processor link, before any
    // matrix check.
    if (use != MatrixCommandUse::SceneTour && state.networkMode)
        return MatrixRoute::Splice;
    if (video && state.videoMatrixEnabled)
        return videoRoute(state);
    if (!video && state.rgbMatrixEnabled)
        return rgbRoute(state);
    // Reached only when the matrix for this signal type is not enabled.
    switch (use) {
    case MatrixCommandUse::Linkage:
        return MatrixRoute::None;
    case MatrixCommandUse::SceneButton:
        // With one matrix in use but not this type's, the processor's port carries it.
        return state.videoMatrixEnabled || state.rgbMatrixEnabled ? MatrixRoute::Splice : MatrixRoute::None;
    case MatrixCommandUse::SceneTour:
        return MatrixRoute::Splice;
    }
    return MatrixRoute::None;
}

MatrixRoute routeTourStep(int matrix, const LinkRoutingState &state)
{
    // Any number other than 1 takes the RGB branch, 0 and 2 alike.
    if (matrix == 1)
        return state.videoMatrixEnabled ? videoRoute(state) : MatrixRoute::None;
    return state.rgbMatrixEnabled ? rgbRoute(state) : MatrixRoute::None;
}

Communication *linkOf(MatrixRoute route)
{
    switch (route) {
    case MatrixRoute::Splice:
        return spliceLink;
    case MatrixRoute::VideoMatrix:
        return videoMatrixLink;
    case MatrixRoute::RgbMatrix:
        return rgbMatrixLink;
    case MatrixRoute::None:
        break;
    }
    return nullptr;
}

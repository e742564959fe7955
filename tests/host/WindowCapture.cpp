/*
 * Talks to the X server over connections opened and closed within each call, apart from the
 * plug-in's own. captureWindow finds the native window through the JUCE peer and copies its pixels
 * into a JUCE image; without a peer, a display or a server image, the result is an invalid image.
 */
#include "tests/host/WindowCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace mg::host
{

bool displayAvailable()
{
    if (auto* display = XOpenDisplay (nullptr))
    {
        XCloseDisplay (display);
        return true;
    }
    return false;
}

void ignoreXErrors()
{
    // Xlib's default handler ends the process. This replacement applies to all its connections.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
}

juce::Image captureWindow (juce::Component& window)
{
    auto* peer = window.getPeer();
    auto* display = XOpenDisplay (nullptr);
    if (peer == nullptr || display == nullptr)
    {
        if (display != nullptr)
            XCloseDisplay (display);
        return {};
    }

    const auto handle = (::Window) reinterpret_cast<juce::pointer_sized_uint> (peer->getNativeHandle());
    XWindowAttributes attributes {};
    XGetWindowAttributes (display, handle, &attributes);

    juce::Image result;
    if (auto* image = XGetImage (display, handle, 0, 0, (unsigned) attributes.width, (unsigned) attributes.height, AllPlanes, ZPixmap))
    {
        result = juce::Image (juce::Image::RGB, attributes.width, attributes.height, true);
        for (int y = 0; y < attributes.height; ++y)
            for (int x = 0; x < attributes.width; ++x)
            {
                // Red, green and blue are taken from the high to the low byte: 0x336699 gives
                // 0x33, 0x66, 0x99.
                const auto pixel = XGetPixel (image, x, y);
                result.setPixelAt (x, y, juce::Colour ((juce::uint8) ((pixel >> 16) & 0xff),
                                                       (juce::uint8) ((pixel >> 8) & 0xff),
                                                       (juce::uint8) (pixel & 0xff)));
            }
        XDestroyImage (image);
    }

    XCloseDisplay (display);
    return result;
}

} // namespace mg::host

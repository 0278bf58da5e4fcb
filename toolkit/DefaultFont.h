#pragma once
// The default font of menus, message boxes and every other standard control.

namespace hb {

// Qt takes its default font from the desktop's "Sans Serif", and fontconfig
// can resolve that to a monospace face: with fonts-liberation as the only
// font package it picks Liberation Mono, and every menu reads like a
// terminal. Where the default (or the menus', or the message boxes') face is
// fixed-pitch, this puts an installed proportional sans in its place, at the
// same size; a proportional default is left as the desktop chose it. Call it
// once the QApplication exists.
void useProportionalDefaultFont();

} // namespace hb

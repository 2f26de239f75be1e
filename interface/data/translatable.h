#pragma once

// Marks a text of the interface for translation where Qt is not at hand: Qt's lupdate gathers the texts
// so marked into translations/, and the palette shows them translated (palette/presentation/
// interface_text.h). The definition is Qt's own, so the two may meet in one file.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The real contexts and objects behind the 16-bit GDI handles, in the
// reference platform's handle tables: a stale handle is refused the same way.
#pragma once

#include "platform/common/gdi/handle_table.h"
#include "platform/win32/native/native.h"

namespace win32::gdi {

struct Context {
    native::Context real = nullptr;
    HWND window = 0;
    native::Window realWindow = nullptr;
};

native::Context RealContext(HDC);
// The real object of a font, pen or brush handle, or null.
native::Object RealObject(HGDIOBJ);
// The 16-bit handle of a real object, made for one seen the first time
// (a stock object a new context starts with); 0 for none.
HGDIOBJ HandleOfObject(native::Object);

HDC AddContext(Context);
// The context, or null for a stale handle.
Context* FindContext(HDC);
void RemoveContext(HDC);
HGDIOBJ AddObject(native::Object, bool stock);
bool IsStock(HGDIOBJ);
// Whether a context of ours has the object selected.
bool IsSelected(native::Object);
void RemoveObject(HGDIOBJ);
void ResetHandles();

}  // namespace win32::gdi

/*
 * Gives real GDI32 contexts and objects 16-bit handles and finds them again. Contexts, fonts, pens
 * and brushes each have a table, and an object handle's kind picks the table to search. A reverse
 * map leads from a real object back to its handle, so AddObject and RemoveObject have to keep it
 * in step with the tables. A separate set marks the stock handles, which are neither deleted at
 * reset nor counted as made by the program.
 */
#include "platform/win32/gdi/gdi_state.h"

#include "platform/common/gdi/gdi.h"

#include <map>
#include <set>

namespace win32::gdi {
namespace {

using platform::gdi::HandleKind;
using platform::gdi::HandleTable;

struct Tables {
    HandleTable<Context> contexts{HandleKind::Context};
    HandleTable<native::Object> fonts{HandleKind::Font};
    HandleTable<native::Object> pens{HandleKind::Pen};
    HandleTable<native::Object> brushes{HandleKind::Brush};
    // Lets an object that comes back from a selection be reported under the handle it already has.
    std::map<native::Object, HGDIOBJ> handles;
    std::set<HGDIOBJ> stock;
};

// Built on first use, so it is ready even for a call made while other static data is still being
// set up.
Tables& Handles() {
    static Tables tables;
    return tables;
}

HandleTable<native::Object>* TableOfKind(HandleKind kind) {
    switch (kind) {
        case HandleKind::Font:
            return &Handles().fonts;
        case HandleKind::Pen:
            return &Handles().pens;
        case HandleKind::Brush:
            return &Handles().brushes;
        // Contexts are held as a different type from the objects, so there is no table to answer
        // with.
        case HandleKind::Context:
            break;
    }
    return nullptr;
}

}  // namespace

native::Context RealContext(HDC context) {
    const Context* found = FindContext(context);
    return found != nullptr ? found->real : nullptr;
}

native::Object RealObject(HGDIOBJ object) {
    HandleTable<native::Object>* table = TableOfKind(platform::gdi::KindOfHandle(object));
    native::Object* found = table != nullptr ? table->Find(object) : nullptr;
    return found != nullptr ? *found : nullptr;
}

HGDIOBJ HandleOfObject(native::Object real) {
    if (real == nullptr) return 0;
    const auto found = Handles().handles.find(real);
    // Created objects are entered when they are made, so one not found here came from Windows and
    // is entered as stock.
    return found != Handles().handles.end() ? found->second : AddObject(real, true);
}

HDC AddContext(Context context) {
    return Handles().contexts.Add(context);
}

Context* FindContext(HDC context) {
    return Handles().contexts.Find(context);
}

void RemoveContext(HDC context) {
    Handles().contexts.Remove(context);
}

HGDIOBJ AddObject(native::Object real, bool stock) {
    const int kind = native::ObjectKind(real);
    // The kind number is cast straight to HandleKind, so the two numberings have to agree.
    if (kind == 0) return 0;
    const HGDIOBJ handle = TableOfKind(static_cast<HandleKind>(kind))->Add(real);
    // Leaves before the reverse map is touched, so no real object is ever mapped to handle 0.
    if (handle == 0) return 0;
    Handles().handles[real] = handle;
    if (stock) Handles().stock.insert(handle);
    return handle;
}

bool IsStock(HGDIOBJ object) {
    return Handles().stock.contains(object);
}

// Only forgets the handle; deleting the real object is up to the caller, as DeleteObject does
// beforehand.
void RemoveObject(HGDIOBJ object) {
    // Read while the entry still exists, because it is the key to erase from the reverse map.
    const native::Object real = RealObject(object);
    HandleTable<native::Object>* table = TableOfKind(platform::gdi::KindOfHandle(object));
    if (real == nullptr || table == nullptr) return;
    Handles().handles.erase(real);
    table->Remove(object);
}

void ResetHandles() {
    Tables& tables = Handles();
    // What callers left behind goes back to Windows.
    tables.contexts.RemoveAllBut([&](HDC handle) {
        const Context* context = tables.contexts.Find(handle);
        // Contexts go before the objects, since GDI will not delete a pen or brush that is still
        // selected into one.
        native::ReleaseDC(context->realWindow, context->real);
        return false;
    });
    for (HandleTable<native::Object>* table : {&tables.fonts, &tables.pens, &tables.brushes})
        table->RemoveAllBut([&](HGDIOBJ handle) {
            // Stock objects belong to Windows, so only their entries are dropped.
            if (!tables.stock.contains(handle)) native::DeleteObject(*table->Find(handle));
            return false;
        });
    tables.handles.clear();
    tables.stock.clear();
}

}  // namespace win32::gdi

namespace platform::gdi {

void Reset() {
    win32::gdi::ResetHandles();
}

ObjectCounts CountObjects() {
    const win32::gdi::Tables& tables = win32::gdi::Handles();
    // With one stock pen and three created ones in the table, the pen count is 3.
    const auto made = [&tables](WORD handle) { return !tables.stock.contains(handle); };
    return ObjectCounts{tables.contexts.Count(made), tables.fonts.Count(made), tables.pens.Count(made),
                        tables.brushes.Count(made)};
}

}  // namespace platform::gdi

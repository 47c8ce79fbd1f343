// Making a new temporary file that is locked (flock, exclusive) before its
// name shows it, so that no sweep of stale files can take it for one. The
// name given is a pattern whose six X before ".TMP" become the name's own
// characters; the file is empty and readable and writable by its owner only,
// and no existing file is ever replaced. Each way answers the locked
// descriptor (close-on-exec), or -1 with the name unchanged but for those six.
#pragma once

#include <string>

namespace platform::kernel {

// An anonymous file (O_TMPFILE), locked, then linked to a free name.
int MakeByLinkingAnonymous(std::string& name);
// A file under a hidden name of its own, locked, then linked to a free name
// and its hidden name removed: for folders without anonymous files.
int MakeByLinkingHidden(std::string& name);
// A file made under its name and then locked, made again under another name
// if a sweep took it in between: for folders that cannot link at all. Where
// the folder takes no locks, the file is made unlocked, as before: no sweep
// can lock, and so remove, it there either.
int MakeThenLock(std::string& name);

// The first of the ways above that works in the folder.
int MakeLockedFile(std::string& name);

}  // namespace platform::kernel

// Built into the OpenGL test runs under the sanitizers: every library the
// process has loaded stays mapped until it ends.  The system's OpenGL driver
// is loaded when the first window asks GLX for a configuration and unloaded
// when the application closes its X display, before the leak check runs; the
// check would then find the driver's own tables with no module to name them
// by.  Kept mapped, they are reported under the driver's library, which the
// suppression list names.
#include <QtCore/qcoreapplication.h>

#include <dlfcn.h>
#include <link.h>

namespace {

int keepMapped(dl_phdr_info *info, size_t, void *)
{
    // The executable itself has no name; the rest are dlopen()ed once more,
    // which finds them loaded and marks them never to be unloaded.
    if (info->dlpi_name && *info->dlpi_name)
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

// Called as the application object goes, before it closes its display.
void keepLoadedLibrariesMapped()
{
    dl_iterate_phdr(keepMapped, nullptr);
}

void registerAtExit()
{
    qAddPostRoutine(keepLoadedLibrariesMapped);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerAtExit)

// Installs the module's translation catalogues into the application.
#pragma once

// Start-up routine of the application object (added with qAddPreRoutine).
void scheduleCatalogueLoading();

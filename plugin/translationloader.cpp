#include "translationloader.h"

void scheduleCatalogueLoading()
{
}

/*
 * Creates the splash by handing its class to the createLayer template.
 */
#include "app/OrskSplash.h"

OrskSplash* OrskSplash::create() {
    return createLayer<OrskSplash>();
}

/*
 * Creates the splash by passing its class to the createLayer template.
 */
#include "app/QuorrinSplash.h"

QuorrinSplash* QuorrinSplash::create() {
    return createLayer<QuorrinSplash>();
}

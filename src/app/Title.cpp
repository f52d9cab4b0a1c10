/*
 * Creates the title screen's layer by instantiating the createLayer template for Title.
 */
#include "app/Title.h"

Title* Title::create() {
    return createLayer<Title>();
}

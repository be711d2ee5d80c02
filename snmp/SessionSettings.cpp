/*
 * Supplies the single SessionSettings object that every caller shares and edits through the
 * returned reference.
 */
#include "SessionSettings.h"

SessionSettings& GlobalSessionSettings()
{
    // Constructed on the first call with the header's defaults, and destroyed at program exit.
    static SessionSettings settings;
    return settings;
}

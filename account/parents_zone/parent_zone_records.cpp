/*
 * Lists the fields that the JSON mapping handles for the menu and single image records; a new
 * field needs an entry here too.
 */
#include "account/parents_zone/parent_zone_records.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

JSON_DERIVED(ParentZoneMenuPageData, PageRecords::BasePageData, isRTL, background, title, btnSettingsMenu, btnOurVision,
             btnOurCourses, btnPracticeTogether, btnHome, sounds)
JSON_DERIVED(ParentZoneSingleImagePageData, PageRecords::BasePageData, isRTL, background, image, title, text, btnBack,
             btnHome, sounds)

}

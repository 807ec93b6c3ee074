#include "office/office_fixture.h"

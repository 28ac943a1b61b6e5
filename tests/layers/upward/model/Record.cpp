#include "gvf/Step.h"

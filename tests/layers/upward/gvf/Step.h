/*
 * An empty type that holds no data and no behaviour.
 */
#pragma once

struct Step {};

#pragma once

// How many heap allocations the process has made so far (every operator new is counted).
long AllocationCount();

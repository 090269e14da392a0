#include <roriruveru/model/site/Site.hpp>

/*
 * Picks libmicrohttpd's thread per connection, waiting with poll() rather than select().
 */
#include "server/http_threads.h"

#include <microhttpd.h>

namespace zorvak::server {

unsigned int daemonThreading()
{
    return MHD_USE_THREAD_PER_CONNECTION | MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_POLL;
}

} // namespace zorvak::server

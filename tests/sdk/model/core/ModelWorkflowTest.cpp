/*
 * Checks that a model and its workflow stay tied: copies of a model share one workflow, and a
 * change to the workflow is passed on by the model's own signal. Replacing the workflow counts as
 * a change and moves that relay to the new one. A small counter listens for the length of a test.
 */
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <gtest/gtest.h>

#include <memory>

using namespace vantora;
using namespace vantora::model;

namespace {

struct WorkflowChangeCounter
{
  // The slot holds a pointer to this counter, so the destructor must disconnect it; the model copy
  // keeps the signal reachable until then.
  explicit WorkflowChangeCounter(const Model& model)
    : m_model(model), m_id(model.onWorkflowChange().connect([this] { ++count; })) {}
  ~WorkflowChangeCounter() { m_model.onWorkflowChange().disconnect(m_id); }

  int count = 0;

 private:
  Model m_model;
  Nano::ConnectionId m_id;
};

}  // namespace

TEST(ModelWorkflowTest, copiesOfAModelShareOneWorkflow) {
  Model model;
  const Model copy = model;
  EXPECT_TRUE(model.workflowJSON() == copy.workflowJSON());
  EXPECT_FALSE(model.workflowJSON() == Model().workflowJSON());
  EXPECT_FALSE(model.workflowJSON().vtwPath());

  ASSERT_TRUE(copy.workflowJSON().setSeedFile(toPath("seed.vtm")));
  ASSERT_TRUE(model.workflowJSON().seedFile());
  EXPECT_EQ(toString(*model.workflowJSON().seedFile()), "seed.vtm");
}

TEST(ModelWorkflowTest, changesOfTheWorkflowReachTheModel) {
  Model model;
  WorkflowChangeCounter counter(model);
  model.workflowJSON().setSeedFile(toPath("seed.vtm"));
  EXPECT_EQ(counter.count, 1);
}

TEST(ModelWorkflowTest, replacingTheWorkflowMovesTheRelay) {
  Model model;
  WorkflowChangeCounter counter(model);
  WorkflowJSON original = model.workflowJSON();
  WorkflowJSON replacement;

  model.setWorkflowJSON(replacement);
  EXPECT_EQ(counter.count, 1);
  EXPECT_TRUE(model.workflowJSON() == replacement);

  model.setWorkflowJSON(replacement);
  EXPECT_EQ(counter.count, 1) << "setting the same workflow is no change";

  // This handle still refers to the replaced workflow, so only a leftover relay could raise the
  // count.
  original.setSeedFile(toPath("old.vtm"));
  EXPECT_EQ(counter.count, 1) << "the old workflow no longer speaks for the model";

  replacement.setSeedFile(toPath("new.vtm"));
  EXPECT_EQ(counter.count, 2);

  model.setWorkflowJSON(original);
  EXPECT_EQ(counter.count, 3);
  replacement.setSeedFile(toPath("other.vtm"));
  EXPECT_EQ(counter.count, 3);
}

TEST(ModelWorkflowTest, aWorkflowOutlivesItsModelSafely) {
  WorkflowJSON workflow;
  {
    Model model;
    model.setWorkflowJSON(workflow);
  }
  // The model is gone by now; a relay left connected would call into it.
  EXPECT_TRUE(workflow.setSeedFile(toPath("after.vtm")));
}

# Reports the object type of every typed class a Ruby measure can reach.
class ListBoundTypes < Vantora::Measure::ModelMeasure
  def name
    'List Bound Types'
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    Vantora.constants.sort.each do |constant|
      value = Vantora.const_get(constant)
      next unless value.is_a?(Class) && value <= Vantora::ModelObject && value.respond_to?(:iddObjectType)

      runner.registerInfo(value.iddObjectType.valueDescription)
    end
    true
  end
end

ListBoundTypes.new.registerWithApplication
